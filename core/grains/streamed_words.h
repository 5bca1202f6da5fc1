// Writing a large buffer that is not read again soon: the words bypass the cache where
// the processor can, so no cache line is read in only to be overwritten. The labels of
// a picture are four bytes a pixel, far more than the cache holds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessivar::core::grains {

// Copies `count` words from `from` (in the cache) to `out`.
void StreamWords(const std::uint32_t* from, std::size_t count, std::uint32_t* out);

// Makes every streamed word visible before the buffer is handed on.
void EndStreaming();

}  // namespace tessivar::core::grains
