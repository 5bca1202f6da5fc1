// A sample's figures, every one different from the others, for the tests of what shows
// them (the window's line, the report's rows and cells): a figure shown in its
// neighbour's place shows.
#pragma once

#include "core/grains/grain_analysis.h"

namespace tessivar::testing {

// Eight grains, two of them chalky with shares of 10 % and 14.6912 %: rate 25 %, size
// 12.3456 %, degree 3.0864 %; lengths in pixels and in mm at 300 dpi; three edge
// objects, 14 specks and one cluster of about two grains left out; a reference area of
// 1,900 pixels; four of the grains from splits.
core::SampleFigures DistinctSampleFigures();

}  // namespace tessivar::testing
