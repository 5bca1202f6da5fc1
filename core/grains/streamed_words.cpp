/*
 * Copies words with non-temporal SSE2 stores where available and with a plain memcpy otherwise.
 * Callers finish a series of StreamWords calls with one EndStreaming, which does nothing in the
 * plain build.
 */
#include "core/grains/streamed_words.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessivar::core::grains {

#if defined(__SSE2__)

void StreamWords(const std::uint32_t* from, std::size_t count, std::uint32_t* out) {
  constexpr std::uintptr_t kAlign = 16;
  std::size_t i = 0;
  // Ordinary stores up to the first 16-byte boundary and after the last.
  while (i < count && (reinterpret_cast<std::uintptr_t>(out + i) & (kAlign - 1)) != 0) {
    out[i] = from[i];
    ++i;
  }
  for (; i + 4 <= count; i += 4) {
    // Only `out` has been brought to a 16-byte boundary, which the streaming store requires;
    // `from` may sit anywhere, hence the unaligned load.
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), words);
  }
  std::copy(from + i, from + count, out + i);
}

void EndStreaming() {
  // Streaming stores are weakly ordered, so without the fence later stores could become visible
  // before them.
  _mm_sfence();
}

#else

void StreamWords(const std::uint32_t* from, std::size_t count, std::uint32_t* out) {
  std::memcpy(out, from, count * sizeof(std::uint32_t));
}

void EndStreaming() {}

#endif

}  // namespace tessivar::core::grains
