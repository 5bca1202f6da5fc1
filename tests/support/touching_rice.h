// Reproducible scans of milled rice at 300 dpi with a share of the grains lying against
// another: rice-shaped grains (flat sides, blunt ends, a slight bend) on a dark card, one
// to a cell of a loose grid, some cells holding a pair side by side, end to end or crossed
// at a small angle. For the benchmark of the split and for tests that draw grain shapes.
#pragma once

#include <cstdint>

#include "core/picture_canvas.h"

namespace tessivar::testing {

// One grain's outline: v = halfWidth (1 - |u / halfLength|^3)^(1/2) about an axis bent by
// `bend` half widths at its middle, cut across where less than `kept` of it is left.
struct GrainShape {
  double cx = 0.0;
  double cy = 0.0;
  double halfLength = 40.0;  // pixels
  double halfWidth = 14.0;   // pixels
  double angle = 0.0;        // radians, of the axis from the x axis (y down)
  double bend = 0.0;
  double kept = 1.0;  // 0.5 for a grain broken in the middle

  // Whether the centre of pixel (x, y) lies inside.
  bool Contains(double x, double y) const;
};

struct TouchingRiceOptions {
  std::int32_t width = 1200;
  std::int32_t height = 900;
  std::uint64_t seed = 1;
  // Share of the grains that lie against another, 0 to 1.
  double touchingShare = 0.2;
};

// The card is at most (24, 24, 26); grains are greys of about 125 to 165, a third of
// them with a chalky core of at least 220 in every component.
core::PictureCanvas MakeTouchingRice(const TouchingRiceOptions& options);

}  // namespace tessivar::testing
