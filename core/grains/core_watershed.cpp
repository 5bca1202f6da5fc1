#include "core/grains/core_watershed.h"

#include <optional>

#include "core/grains/deepest_first.h"
#include "core/grains/pixel_forest.h"

namespace tessivar::core::grains {
namespace {

// The sweep's components and the part each root has grown from, 0 for none yet.
class Flood {
 public:
  Flood(std::span<const std::int32_t> squared, std::span<const std::uint32_t> seeds)
      : squared_(squared), forest_(squared.size()), partOfRoot_(squared.size(), 0) {
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      partOfRoot_[seeds[i]] = static_cast<std::uint32_t>(i + 1);
    }
  }

  void Take(std::uint32_t p, std::span<const std::ptrdiff_t> offsets) {
    forest_.Add(p);
    const std::optional<std::uint32_t> part = PartAround(p, offsets);
    const std::uint32_t target = part ? *part : p;
    if (target != p) forest_.Hang(p, target);
    // Components with no part yet join the pixel; a part never joins another part.
    for (const std::ptrdiff_t offset : offsets) {
      const std::uint32_t q = Neighbour(p, offset);
      if (!forest_.Added(q)) continue;
      const std::uint32_t root = forest_.Root(q);
      if (root != target && partOfRoot_[root] == 0) forest_.Hang(root, target);
    }
  }

  std::uint32_t PartOf(std::uint32_t p) { return partOfRoot_[forest_.Root(p)]; }

 private:
  static std::uint32_t Neighbour(std::uint32_t p, std::ptrdiff_t offset) {
    return static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(p) + offset);
  }

  // The root of the part of p's deepest neighbour that lies in a part, or p's own root
  // when p is a seed; none when no neighbour has a part yet.
  std::optional<std::uint32_t> PartAround(std::uint32_t p,
                                          std::span<const std::ptrdiff_t> offsets) {
    if (partOfRoot_[p] != 0) return p;
    std::optional<std::uint32_t> deepest;
    std::optional<std::uint32_t> root;
    for (const std::ptrdiff_t offset : offsets) {
      const std::uint32_t q = Neighbour(p, offset);
      if (!forest_.Added(q) || q == p) continue;
      const std::uint32_t r = forest_.Root(q);
      if (partOfRoot_[r] == 0) continue;
      if (!deepest || ComesFirst(squared_, q, *deepest)) {
        deepest = q;
        root = r;
      }
    }
    return root;
  }

  std::span<const std::int32_t> squared_;
  PixelForest forest_;
  std::vector<std::uint32_t> partOfRoot_;
};

}  // namespace

std::vector<std::uint32_t> GrowParts(std::span<const std::uint32_t> order,
                                     std::span<const std::int32_t> squared, std::int32_t width,
                                     std::span<const std::uint32_t> seeds) {
  Flood flood(squared, seeds);
  const auto offsets = NeighbourOffsets(width);
  for (const std::uint32_t p : order) flood.Take(p, offsets);
  std::vector<std::uint32_t> parts(squared.size(), 0);
  for (const std::uint32_t p : order) parts[p] = flood.PartOf(p);
  return parts;
}

}  // namespace tessivar::core::grains
