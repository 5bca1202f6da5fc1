/*
 * Reads text constants out of C++ headers as source text, so tests can go through them without
 * naming each one. TextHeaders finds the headers, ReadTextConstants takes the constants from one
 * of them by regular expression and decodes their literals, and DecodedText turns the bytes into a
 * QString by the encoding of the header's folder.
 */
#include "tests/interface_text/translation_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "interface_text/code_page.h"

namespace tessivar::interface_text::translation_testing {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of one literal's body; a \x escape takes every hex digit that follows.
std::string DecodeLiteral(const std::string& body) {
  std::string bytes;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (body[i] != '\\' || i + 1 == body.size()) {
      bytes += body[i];
      continue;
    }
    const char escape = body[++i];
    if (escape == 'x') {
      int value = 0;
      // For \xD1 the value goes 13, then 13 * 16 + 1 = 209. The loop stops before the first
      // character that is no hex digit.
      while (i + 1 < body.size() && HexValue(body[i + 1]) >= 0)
        value = value * 16 + HexValue(body[++i]);
      bytes += static_cast<char>(value);
    } else if (escape == 't') {
      bytes += '\t';
    } else if (escape == 'n') {
      bytes += '\n';
    } else if (escape == 'r') {
      bytes += '\r';
    } else {
      bytes += escape;  // \\, \", \'
    }
  }
  return bytes;
}

}  // namespace

std::vector<TextConstant> ReadTextConstants(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  const std::string text = content.str();
  // Group 1 is the name, group 2 all adjacent literals. Escaped quotes and semicolons inside a
  // literal do not end the match, but only white space may stand between literals.
  static const std::regex constant(
      R"re(inline\s+constexpr\s+std::string_view\s+(k\w+)\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);)re");
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::vector<TextConstant> constants;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
       it != std::sregex_iterator(); ++it) {
    TextConstant found{(*it)[1].str(), {}};
    // Kept in a variable because the regex iterators point into it.
    const std::string literals = (*it)[2].str();
    for (auto part = std::sregex_iterator(literals.begin(), literals.end(), literal);
         part != std::sregex_iterator(); ++part) {
      // Each literal is decoded before joining: in "\xD1" "BMP" the B would otherwise count as a
      // hex digit.
      found.bytes += DecodeLiteral((*part)[1].str());
    }
    constants.push_back(std::move(found));
  }
  return constants;
}

std::vector<std::string> TextHeaders() {
  std::vector<std::string> headers;
  for (const char* module : {"ui", "report"}) {
    const std::filesystem::path folder = std::filesystem::path(TESSIVAR_SOURCE_DIR) / module;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().ends_with("texts.h")) {
        headers.push_back(entry.path().string());
      }
    }
  }
  // Directory iteration has no fixed order; sorting keeps test output the same between runs.
  std::sort(headers.begin(), headers.end());
  return headers;
}

QString DecodedText(const std::string& header, const std::string& bytes) {
  // The folder in the path selects the encoding, so pass the header as TextHeaders gives it.
  if (header.find("/report/") == std::string::npos) return interface_text::FromGbk(bytes);
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace tessivar::interface_text::translation_testing
