#include "core/grains/deepest_first.h"

#include <algorithm>

namespace tessivar::core::grains {

std::vector<std::uint32_t> DeepestFirst(std::span<const std::int32_t> squared) {
  const std::int32_t deepest =
      squared.empty() ? 0 : *std::max_element(squared.begin(), squared.end());
  // starts[v] is where the pixels of squared distance v begin, counted from the deepest.
  std::vector<std::uint32_t> starts(static_cast<std::size_t>(deepest) + 2, 0);
  for (const std::int32_t value : squared) {
    if (value > 0) ++starts[static_cast<std::size_t>(deepest - value) + 1];
  }
  for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
  std::vector<std::uint32_t> order(starts.back());
  for (std::size_t p = 0; p < squared.size(); ++p) {
    if (squared[p] > 0) {
      order[starts[static_cast<std::size_t>(deepest - squared[p])]++] =
          static_cast<std::uint32_t>(p);
    }
  }
  return order;
}

}  // namespace tessivar::core::grains
