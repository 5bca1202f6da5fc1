// Union-find over the pixels of a small grid, for sweeps that take the pixels of a mask
// one by one and join each to the components of its neighbours already taken.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessivar::core::grains {

class PixelForest {
 public:
  explicit PixelForest(std::size_t pixels) : parent_(pixels, kNone) {}

  void Add(std::uint32_t p) { parent_[p] = p; }
  bool Added(std::uint32_t p) const { return parent_[p] != kNone; }

  // The root of p's component, halving the path on the way.
  std::uint32_t Root(std::uint32_t p) {
    while (parent_[p] != p) {
      parent_[p] = parent_[parent_[p]];
      p = parent_[p];
    }
    return p;
  }

  // Hangs the component of root `root` under root `under`.
  void Hang(std::uint32_t root, std::uint32_t under) { parent_[root] = under; }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::vector<std::uint32_t> parent_;
};

// The index offsets of a pixel's eight neighbours in a row-major grid `width` wide.
inline std::array<std::ptrdiff_t, 8> NeighbourOffsets(std::int32_t width) {
  const std::ptrdiff_t w = width;
  return {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1};
}

}  // namespace tessivar::core::grains
