// Helpers of the grain analysis tests: the analysis of a hand-drawn picture with the
// settings the tests use, and a plain flood-fill labelling to compare with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"

namespace tessivar::core::grains::testing {

// Black background, tolerance 60, chalk thresholds 200 in every component: '#' (128
// grey) is grain, 'W' (240 grey) is chalky grain, '.' background (ascii_canvas.h).
inline const BackgroundSetting kBlack = SplitBackground(0);
inline const ChalkSetting kChalk200 = SplitChalk(MakeColorWord(200, 200, 200));

PixelView ViewOf(const PictureCanvas& canvas);

// The default options but for the split: touching grains stay one object.
GrainOptions Unsplit();

GrainAnalysis Analyze(const PictureCanvas& canvas, const GrainOptions& options = {});
GrainAnalysis Analyze(const std::vector<std::string>& rows, const GrainOptions& options = {});

// One object as a breadth-first flood fill over the 8 neighbours finds it.
struct ReferenceObject {
  std::int32_t x = 0;  // first pixel in raster order
  std::int32_t y = 0;
  std::int64_t area = 0;
  std::int64_t chalkArea = 0;
  ObjectBox box;
  double length = 0.0;  // from direct sums over the pixels and every pixel's projection
  double width = 0.0;
};

struct ReferenceLabelling {
  std::vector<ReferenceObject> objects;  // in raster order of first pixels
  std::vector<std::uint32_t> labels;
};

ReferenceLabelling FloodFill(const PictureCanvas& canvas, const BackgroundSetting& background,
                             std::int32_t tolerance, const ChalkSetting& chalk);

}  // namespace tessivar::core::grains::testing
