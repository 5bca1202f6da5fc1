// Pixel colours in the analysis layout: red in bits 0-7 (lo), green in 8-15 (mid),
// blue in 16-23 (hi), bits 24-31 zero. Every colour the program holds, compares or
// stores uses this layout.
#pragma once

#include <cstdint>

namespace tessivar::core {

using ColorWord = std::uint32_t;

// The red byte (bits 0-7).
constexpr std::uint32_t Lo(ColorWord c) {
  return c & 0xFFu;
}
// The green byte (bits 8-15).
constexpr std::uint32_t Mid(ColorWord c) {
  return (c >> 8) & 0xFFu;
}
// The blue byte (bits 16-23).
constexpr std::uint32_t Hi(ColorWord c) {
  return (c >> 16) & 0xFFu;
}

// Builds a word from its three bytes; bits 24-31 stay zero.
constexpr ColorWord MakeColorWord(std::uint8_t lo, std::uint8_t mid, std::uint8_t hi) {
  return static_cast<ColorWord>(lo) | (static_cast<ColorWord>(mid) << 8) |
         (static_cast<ColorWord>(hi) << 16);
}

// Mark colour of the grain outline.
inline constexpr ColorWord kCyanMark = 0x00FFFF00u;
// Mark colour of the chalk outline.
inline constexpr ColorWord kWhiteMark = 0x00FFFFFFu;

}  // namespace tessivar::core
