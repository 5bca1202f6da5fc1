// The cores of an object: the maxima of its distance transform, each with its depth (the
// distance at its deepest pixel, half the width of the grain there) and its dynamics
// (how far the distance must fall on the way from it to a deeper core). A lone grain has
// one core; every further core deep and prominent enough is a further grain.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessivar::core::grains {

struct GrainCore {
  std::uint32_t pixel = 0;  // its deepest pixel, an index of the grid
  double depth = 0.0;       // pixels
  double dynamics = 0.0;    // pixels; infinite for the object's deepest core
};

// What a core must reach to count, in pixels. A core whose dynamics reach `enough` is
// given with dynamics of at least that, not necessarily its own: the search stops as soon
// as every core left is sure to.
struct CoreThresholds {
  double depth = 0.0;
  double dynamics = 0.0;
  double enough = 0.0;
};

// The cores of `order` (DeepestFirst(squared) of a grid `width` wide whose first and last
// rows and columns are outside the object) that reach the thresholds, the most prominent
// first (the deepest core leads).
std::vector<GrainCore> FindCores(std::span<const std::uint32_t> order,
                                 std::span<const std::int32_t> squared, std::int32_t width,
                                 const CoreThresholds& thresholds);

}  // namespace tessivar::core::grains
