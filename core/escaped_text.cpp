/*
 * Rewrites text one code point at a time as UTF-8, where the first matching test decides between a
 * two-digit escape, a four-digit escape and the character itself.
 */
#include "core/escaped_text.h"

#include "core/surrogate_escape.h"

namespace tessivar::core {
namespace {

bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// A backslash, x and two hex digits, or u and four.
void AppendEscape(std::string& out, char kind, unsigned value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '\\';
  out += kind;
  for (int shift = kind == 'x' ? 4 : 12; shift >= 0; shift -= 4)
    out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapedText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t c) {
    if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, 'x', static_cast<unsigned>(c));
    } else if (IsEscapedByte(c)) {
      AppendEscape(out, 'x', static_cast<unsigned>(c - kEscapedByteBase));
    } else if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c)) {
      AppendEscape(out, 'u', static_cast<unsigned>(c));
    } else {
      // Surrogates that carry an escaped byte took an earlier branch, so one seen here has no byte
      // to show.
      AppendUtf8(out, IsSurrogate(c) ? kReplacementCharacter : c);
    }
  });
  return out;
}

}  // namespace tessivar::core
