#include "core/grains/grain_cores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/grains/deepest_first.h"
#include "core/grains/pixel_forest.h"

namespace tessivar::core::grains {

// The pixels are taken deepest first, so each component's root is its deepest pixel.
// Where two components meet, the one whose root came later ends there: its dynamics is
// its depth less the level of the meeting pixel.
std::vector<GrainCore> FindCores(std::span<const std::uint32_t> order,
                                 std::span<const std::int32_t> squared, std::int32_t width,
                                 double minDepth, double minDynamics) {
  std::vector<GrainCore> cores;
  if (order.empty()) return cores;
  const auto depthOf = [&](std::uint32_t p) { return std::sqrt(static_cast<double>(squared[p])); };
  const auto keep = [&](std::uint32_t root, double dynamics) {
    const double depth = depthOf(root);
    if (depth >= minDepth && dynamics > 0 && dynamics >= minDynamics)
      cores.push_back({root, depth, dynamics});
  };
  PixelForest forest(squared.size());
  const auto offsets = NeighbourOffsets(width);
  for (const std::uint32_t p : order) {
    forest.Add(p);
    const double level = depthOf(p);
    for (const std::ptrdiff_t offset : offsets) {
      const auto q = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(p) + offset);
      if (!forest.Added(q)) continue;
      std::uint32_t earlier = forest.Root(q);
      std::uint32_t later = forest.Root(p);
      if (earlier == later) continue;
      if (ComesFirst(squared, later, earlier)) std::swap(earlier, later);
      keep(later, depthOf(later) - level);
      forest.Hang(later, earlier);
    }
  }
  keep(order.front(), std::numeric_limits<double>::infinity());
  std::stable_sort(cores.begin(), cores.end(), [&](const GrainCore& a, const GrainCore& b) {
    if (a.dynamics != b.dynamics) return a.dynamics > b.dynamics;
    return ComesFirst(squared, a.pixel, b.pixel);
  });
  return cores;
}

}  // namespace tessivar::core::grains
