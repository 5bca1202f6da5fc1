// The order in which the core search and the watershed take an object's pixels: by the
// distance transform, deepest first, and in raster order among equally deep ones, so
// both sweeps see the same pixels in the same order and the result never depends on a
// sort's whims.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessivar::core::grains {

// The indices of the pixels with a squared distance above 0, deepest first, ties in
// raster order. A counting sort: the squared distances are whole numbers.
std::vector<std::uint32_t> DeepestFirst(std::span<const std::int32_t> squared);

// Whether pixel a comes before pixel b in that order.
inline bool ComesFirst(std::span<const std::int32_t> squared, std::uint32_t a, std::uint32_t b) {
  return squared[a] > squared[b] || (squared[a] == squared[b] && a < b);
}

}  // namespace tessivar::core::grains
