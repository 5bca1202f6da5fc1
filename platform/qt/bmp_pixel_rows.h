// BMP pixel rows turned into colour words: the blue, green, red bytes of each pixel (and
// the fourth byte of a 32-bit one, dropped) to red in the low byte. Loops the compiler
// vectorises, built for AVX2 as well where the processor has it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/color_word.h"

namespace tessivar::platform::qt {

// `count` 24-bit pixels at `bytes` (3 bytes each) into `words`.
void WidenBgr(const std::uint8_t* bytes, core::ColorWord* words, std::size_t count);

// `count` 32-bit pixels at `bytes` (4 bytes each) into `words`.
void NarrowBgrx(const std::uint8_t* bytes, core::ColorWord* words, std::size_t count);

}  // namespace tessivar::platform::qt
