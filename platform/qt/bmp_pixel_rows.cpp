#include "platform/qt/bmp_pixel_rows.h"

#include <bit>
#include <cstring>

#include "core/vector_clones.h"

namespace tessivar::platform::qt {
namespace {

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

core::ColorWord FromBgr(const std::uint8_t* pixel) {
  return core::MakeColorWord(pixel[2], pixel[1], pixel[0]);
}

}  // namespace

// Four pixels at a time: 16 bytes loaded, the 12 of four pixels shuffled into four
// words with a zero top byte (one byte shuffle where the processor has one).
TESSIVAR_VECTOR_CLONES void WidenBgr(const std::uint8_t* bytes, core::ColorWord* words,
                                     std::size_t count) {
  const Bytes16 zero = {};
  std::size_t i = 0;
  // Six pixels left keep the 16-byte load within the row's 3 x count bytes. The
  // shuffled bytes are the words' bytes in little-endian order.
  for (; std::endian::native == std::endian::little && i + 6 <= count; i += 4) {
    Bytes16 in;
    std::memcpy(&in, bytes + 3 * i, sizeof in);
    const Bytes16 out =
        __builtin_shufflevector(in, zero, 2, 1, 0, 16, 5, 4, 3, 16, 8, 7, 6, 16, 11, 10, 9, 16);
    std::memcpy(words + i, &out, sizeof out);
  }
  for (; i < count; ++i) words[i] = FromBgr(bytes + 3 * i);
}

TESSIVAR_VECTOR_CLONES void NarrowBgrx(const std::uint8_t* bytes, core::ColorWord* words,
                                       std::size_t count) {
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t i = 0; i < count; ++i) words[i] = FromBgr(bytes + 4 * i);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t bgrx;
    std::memcpy(&bgrx, bytes + 4 * i, sizeof bgrx);
    words[i] = ((bgrx >> 16) & 0xFFu) | (bgrx & 0xFF00u) | ((bgrx & 0xFFu) << 16);
  }
}

}  // namespace tessivar::platform::qt
