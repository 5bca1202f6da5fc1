/*
 * Steps through bytes one UTF-8 sequence at a time. Both public functions rely on the same
 * measuring function: a length above 0 moves them on, while 0 marks a bad byte, at which one stops
 * and the other writes an escape and continues.
 */
#include "file/utf8_text.h"

#include <cstdint>

namespace tessivar::file {
namespace {

// The length of the well-formed sequence at the start of `text`, 0 for none.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Reads the first byte unchecked, so `text` must not be empty; both callers loop only while
  // bytes remain.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // These bounds apply to the second byte alone: E0 80 80 is refused because 80 lies below A0.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Refuses a sequence cut off by the end of the text and keeps the reads below in range.
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::size_t Utf8ErrorAt(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text.substr(at));
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

std::string Utf8WithBytesEscaped(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = SequenceLength(bytes.substr(at));
    if (length > 0) {
      text.append(bytes.substr(at, length));
      at += length;
      continue;
    }
    // Moves on by a single byte, so valid text right after a bad one survives: C3 41 becomes
    // "\xC3" followed by "A".
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

}  // namespace tessivar::file
