// What the translation tests share: the program's text constants read from their
// headers.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace tessivar::interface_text::translation_testing {

struct TextConstant {
  std::string name;
  // The constant's bytes, as the compiler makes them from its literals.
  std::string bytes;
};

// Every `inline constexpr std::string_view kName = "...";` of the header at `path`,
// adjacent literals joined and escapes decoded as C++ does.
std::vector<TextConstant> ReadTextConstants(const std::string& path);

// The headers that hold the program's shown texts: every *texts.h under ui/ and report/.
std::vector<std::string> TextHeaders();

// A constant's text: the report's headers hold UTF-8, the window's GBK.
QString DecodedText(const std::string& header, const std::string& bytes);

}  // namespace tessivar::interface_text::translation_testing
