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

// The cores of at least `minDepth` and of dynamics of at least `minDynamics`, the most
// prominent first (the deepest core leads). `order` is DeepestFirst(squared) of a grid
// `width` wide whose first and last rows and columns are outside the object.
std::vector<GrainCore> FindCores(std::span<const std::uint32_t> order,
                                 std::span<const std::int32_t> squared, std::int32_t width,
                                 double minDepth, double minDynamics);

}  // namespace tessivar::core::grains
