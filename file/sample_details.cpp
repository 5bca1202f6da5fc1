/*
 * Converts sample details to a small JSON object and back, and stores that object in a file of its
 * own. Saving builds the whole text first and hands it to ReplaceFileContents; loading goes
 * through ReadSmallFile with a size bound, then ParseSampleDetails and its JsonReader. The table
 * kSampleDetailFields ties member names to struct fields for writing, reading and the emptiness
 * test, so these follow the same list.
 */
#include "file/sample_details.h"

#include <cstdint>
#include <new>
#include <set>
#include <vector>

#include "core/surrogate_escape.h"
#include "file/regular_file.h"
#include "file/replace_file.h"
#include "file/utf8_text.h"

namespace tessivar::file {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Unsigned, because where char is signed the bytes of a multi-byte UTF-8 character would be
    // negative and count as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A member's name in double quotes, for a reason.
std::string Quoted(std::string_view name) {
  std::string quoted(1, '"');
  quoted += Utf8WithBytesEscaped(name);
  quoted += '"';
  return quoted;
}

// A strict reader of the one shape the file has: an object of string members.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  ParsedSampleDetails Read() {
    ParsedSampleDetails parsed;
    SampleDetails details;
    // The details are filled in locally and handed over only on success, so a failed read never
    // gives half a record.
    if (!Object(details)) {
      parsed.error = error_ + " at byte " + std::to_string(at_);
      return parsed;
    }
    parsed.details = std::move(details);
    return parsed;
  }

 private:
  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  // White space is skipped even when another character than `c` follows; callers can try one
  // character after another from the same place.
  bool Take(char c) {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool Object(SampleDetails& details) {
    if (!Take('{')) return Fail("the file is not a JSON object");
    std::set<std::string> seen;
    if (!Take('}')) {
      // After a comma the loop asks for another name, so a comma before the closing brace is
      // refused.
      do {
        std::string name;
        std::string value;
        if (!String(name)) return false;
        if (!Take(':')) return Fail("a name is not followed by ':'");
        SkipSpace();
        // Checked here, before String would do it, so that the reason can name the member.
        if (at_ >= text_.size() || text_[at_] != '"') {
          return Fail("the value of " + Quoted(name) + " is not a text");
        }
        if (!String(value)) return false;
        if (!seen.insert(name).second) {
          return Fail(Quoted(name) + " is given twice");
        }
        if (!Keep(details, name, std::move(value))) return false;
      } while (Take(','));
      if (!Take('}')) return Fail("the object is not closed");
    }
    SkipSpace();
    if (at_ != text_.size()) return Fail("more follows the object");
    return true;
  }

  // Stores a value under its table entry once SampleDetailProblem finds nothing wrong. A name that
  // matches no entry is no error: its value is dropped and reading goes on.
  bool Keep(SampleDetails& details, const std::string& name, std::string value) {
    for (const SampleDetailField& field : kSampleDetailFields) {
      if (name != field.name) continue;
      if (const std::string problem = SampleDetailProblem(value); !problem.empty()) {
        return Fail(Quoted(name) + " " + problem);
      }
      details.*field.member = std::move(value);
    }
    return true;
  }

  // Reads one quoted text into `out`, which must come in empty, since the UTF-8 test covers all it
  // holds.
  bool String(std::string& out) {
    SkipSpace();
    if (!Take('"')) return Fail("a name is not a text in double quotes");
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        // Tested on the finished text, as characters of several bytes are copied one byte at a
        // time.
        if (!IsUtf8(out)) return Fail("a text is not UTF-8");
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a text holds a control character");
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      out += c;
      ++at_;
    }
    // Back to just after the opening quote, so the reported byte shows which text was left open
    // and not merely the end of the file.
    at_ = start;
    return Fail("a text is not closed");
  }

  bool Escape(std::string& out) {
    // Steps over the backslash, then takes the character after it; every case below starts with
    // the reading place behind that character.
    if (++at_ >= text_.size()) return Fail("an escape is cut off");
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        return Unicode(out);
      default:
        return Fail("an unknown escape");
    }
  }

  bool Hex4(std::uint32_t& value) {
    // The reading place never passes the end of the text, so this subtraction cannot wrap around.
    if (text_.size() - at_ < 4) return Fail("a \\u escape is cut off");
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return Fail("a \\u escape holds more than hex digits");
      }
    }
    return true;
  }

  // Joins the two escapes that JSON uses for a character above U+FFFF. The high half must come
  // first and the low half directly after it; either one alone is refused.
  bool Unicode(std::string& out) {
    std::uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a \\u escape is half a pair");
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (text_.substr(at_, 2) != "\\u") return Fail("a \\u escape is half a pair");
      at_ += 2;
      if (!Hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("a \\u escape is half a pair");
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    core::AppendUtf8(out, code);
    return true;
  }

  std::string_view text_;
  // Counted from 0; after a failure it is the position given in the error.
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

bool SampleDetails::Empty() const {
  for (const SampleDetailField& field : kSampleDetailFields) {
    if (!(this->*field.member).empty()) return false;
  }
  return true;
}

// The answer is worded to follow a name, as Keep uses it, and is empty when the text may be
// stored.
std::string SampleDetailProblem(std::string_view text) {
  if (text.size() > kMaxSampleDetailBytes) {
    return "is longer than " + std::to_string(kMaxSampleDetailBytes) + " bytes";
  }
  if (!IsUtf8(text)) return "is not UTF-8";
  if (text.find('\0') != std::string_view::npos) return "holds a zero byte";
  return {};
}

std::filesystem::path SampleDetailsPathFor(const std::filesystem::path& analysisFile) {
  std::filesystem::path path = analysisFile;
  // Only the last extension is replaced: "a.b.tvr" becomes "a.b.sample.json".
  path.replace_extension(".sample.json");
  return path;
}

std::string SampleDetailsJson(const SampleDetails& details) {
  std::string json = "{\n";
  for (const SampleDetailField& field : kSampleDetailFields) {
    json += "  ";
    AppendJsonString(json, field.name);
    json += ": ";
    AppendJsonString(json, details.*field.member);
    // The last entry is recognised by its address, which works only because the loop takes the
    // entries by reference.
    json += &field == &kSampleDetailFields.back() ? "\n" : ",\n";
  }
  return json + "}\n";
}

ParsedSampleDetails ParseSampleDetails(std::string_view json) {
  try {
    return JsonReader(json).Read();
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "not enough memory to read it"};
  }
}

SampleDetailsFile ReadSampleDetailsFile(const std::filesystem::path& path) {
  const SmallFile file = ReadSmallFile(path, kMaxSampleDetailsFileBytes);
  // A missing file has an outcome of its own, so the caller can tell an analysis without details
  // from a file that was refused.
  if (file.outcome == SmallFileRead::kMissing) return {SampleDetailsRead::kMissing, {}, {}};
  if (file.outcome != SmallFileRead::kRead) {
    return {
        SampleDetailsRead::kRefused, {}, SmallFileReason(file.outcome, kMaxSampleDetailsFileBytes)};
  }
  ParsedSampleDetails parsed = ParseSampleDetails(file.bytes);
  if (!parsed.details) return {SampleDetailsRead::kRefused, {}, "is damaged: " + parsed.error};
  return {SampleDetailsRead::kRead, std::move(*parsed.details), {}};
}

WriteOutcome WriteSampleDetailsFile(const std::filesystem::path& path,
                                    const SampleDetails& details) {
  try {
    return ReplaceFileContents(path, SampleDetailsJson(details));
  } catch (const std::bad_alloc&) {
    return WriteOutcome::kWriteFailed;
  }
}

}  // namespace tessivar::file
