// Reproducible synthetic pictures of milled rice: translucent grey grains (filled,
// rotated ellipses) on a near-black background, some with a bright chalky core, some
// touching a neighbour.
#pragma once

#include <cstdint>

#include "core/picture_canvas.h"

namespace tessivar::testing {

struct SyntheticRiceOptions {
  std::int32_t width = 1000;
  std::int32_t height = 1000;
  std::uint64_t seed = 1;
  // Share of the grains drawn with a chalky core, 0 to 1.
  double chalkyShare = 0.4;
  // Share of the grains drawn touching the previous one, 0 to 1.
  double touchingShare = 0.25;
  // Half the grains' length in pixels; 0 for 1/28 of the picture's mean side. Grains
  // cover about 30 % of the picture whatever their size, so smaller grains are more.
  double halfLength = 0.0;
};

// The background is at most (25, 25, 25); grains are greys between about 95 and 170
// (blended over the background); chalky cores are at least 200 in every component.
core::PictureCanvas MakeSyntheticRice(const SyntheticRiceOptions& options);

}  // namespace tessivar::testing
