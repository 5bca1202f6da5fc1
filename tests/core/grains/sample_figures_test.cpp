// The sample's mean shape from grains of different shapes, worked by hand.
#include "core/grains/sample_figures.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessivar::core::grains {
namespace {

GrainObject GrainOf(double length, double width) {
  GrainObject grain;
  grain.area = 400;
  grain.length = length;
  grain.width = width;
  return grain;
}

// The mean ratio is the mean of each grain's length over its width, not the mean
// length over the mean width: (1 + 4 + 1) / 3 = 2, where 26.667 / 16.667 would be 1.6.
TEST(SampleFiguresTest, TheMeanRatioIsTheMeanOfTheGrainsRatios) {
  const std::vector<GrainObject> grains = {GrainOf(20, 20), GrainOf(40, 10), GrainOf(20, 20)};
  const SampleFigures figures = SampleFiguresOf(grains, 400);
  EXPECT_DOUBLE_EQ(*figures.meanRatio, 2.0);
  EXPECT_DOUBLE_EQ(*figures.meanLength, 80.0 / 3);
  EXPECT_DOUBLE_EQ(*figures.meanWidth, 50.0 / 3);
}

}  // namespace
}  // namespace tessivar::core::grains
