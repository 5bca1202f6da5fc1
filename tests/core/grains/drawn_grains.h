// Grains drawn into a mask for the split's tests: the union of some rice-shaped outlines
// (tests/support/touching_rice.h), with the grain each pixel was drawn for (the one drawn
// last, as on a scanner bed the upper grain hides the lower), and the measures the tests
// score a split with.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/grains/touching_split.h"
#include "tests/support/touching_rice.h"

namespace tessivar::core::grains::testing {

struct DrawnMask {
  ObjectMask mask;
  std::vector<std::uint32_t> truth;  // over the box: the drawn grain from 1, 0 outside
};

// The grains' pixels (centres inside an outline), boxed tightly.
DrawnMask DrawGrains(std::span<const tessivar::testing::GrainShape> grains);

// `moving` slid along the direction `angle` (radians) from the far side of `fixed` until
// their outlines first meet, then pushed `depth` pixels into it: two grains lying
// against each other on a scanner bed.
tessivar::testing::GrainShape PushedAgainst(const tessivar::testing::GrainShape& fixed,
                                            tessivar::testing::GrainShape moving, double angle,
                                            double depth);

// A grain at (cx, cy) whose axis lies `angle` (radians) from the x axis; 80 x 28 pixels
// unless told, a long grain at 300 dpi.
tessivar::testing::GrainShape At(double cx, double cy, double angle, double halfLength = 40,
                                 double halfWidth = 14, double bend = 0, double kept = 1);

// A grain turned `turn` from `first`, slid against it from the direction `toward` (from
// first's axis, radians) and pushed `depth` pixels into it.
tessivar::testing::GrainShape Against(const tessivar::testing::GrainShape& first, double turn,
                                      double toward, double depth = 1.0, double kept = 1.0);

// One grain drawn alone: its pixel count, and its width as drawn.
ReferenceGrain ReferenceOf(const tessivar::testing::GrainShape& grain);

// Pixels of a part with a 4-neighbour in another part, over a box `width` wide.
std::int64_t SplitLinePixels(std::span<const std::uint32_t> parts, std::int32_t width);

// Pixels whose part is not the one holding most of their drawn grain.
std::int64_t Misplaced(std::span<const std::uint32_t> parts, std::span<const std::uint32_t> truth);

}  // namespace tessivar::core::grains::testing
