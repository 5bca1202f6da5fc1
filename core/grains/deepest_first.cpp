/*
 * Sorts by counting in two passes over the grid: one tallies the pixels of each squared distance,
 * the other puts each index into its distance's block.
 */
#include "core/grains/deepest_first.h"

namespace tessivar::core::grains {

std::vector<std::uint32_t> DeepestFirst(std::span<const std::int32_t> squared) {
  // counts[v] is the number of pixels of squared distance v, then where they begin.
  std::vector<std::uint32_t> counts;
  for (const std::int32_t value : squared) {
    const auto v = static_cast<std::size_t>(value);
    if (v >= counts.size()) counts.resize(v + 1, 0);
    ++counts[v];
  }
  if (counts.size() <= 1) return {};
  std::uint32_t total = 0;
  // Counts {5, 2, 1} become starts 1 for distance 1 and 0 for distance 2, with 3 in total; outside
  // pixels at 0 are left out.
  for (std::size_t v = counts.size(); v-- > 1;) {
    const std::uint32_t here = counts[v];
    counts[v] = total;
    total += here;
  }
  std::vector<std::uint32_t> order(total);
  for (std::size_t p = 0; p < squared.size(); ++p) {
    const auto v = static_cast<std::size_t>(squared[p]);
    if (v > 0) order[counts[v]++] = static_cast<std::uint32_t>(p);
  }
  return order;
}

}  // namespace tessivar::core::grains
