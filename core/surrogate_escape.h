// Names as UTF-16 text that keeps every byte: a byte that is not part of valid UTF-8
// (a GBK name from a Windows share) is held as the lone surrogate U+DC80 to U+DCFF, the
// way Python's "surrogateescape" keeps it. These are the walk over such a text by code
// point and the UTF-8 it is written back as.
#pragma once

#include <string>
#include <string_view>

namespace tessivar::core {

inline constexpr char32_t kEscapedByteBase = 0xDC00;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// True when `c` stands for an undecodable byte, which is then `c - kEscapedByteBase`.
constexpr bool IsEscapedByte(char32_t c) {
  return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF;
}

constexpr bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Appends `c` (not a surrogate, at most U+10FFFF) as UTF-8.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Calls `visit` with each code point of the UTF-16 `text`; a lone surrogate comes as
// itself.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    if (pair) {
      visit(0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
      ++i;
    } else {
      visit(c);
    }
  }
}

}  // namespace tessivar::core
