/*
 * Gives a fixed sample whose derived figures agree: 2 chalky of 8 grains make the rate 25, and 25
 * % of the size 12.3456 makes the degree 3.0864.
 */
#include "tests/support/distinct_figures.h"

namespace tessivar::testing {

core::SampleFigures DistinctSampleFigures() {
  core::SampleFigures figures;
  figures.grains = 8;
  figures.chalkyGrains = 2;
  figures.chalkyGrainRate = 25.0;
  figures.chalkSize = 12.3456;
  figures.chalkinessDegree = 3.0864;
  figures.areaChalkiness = 2.5;
  figures.meanLength = 80.0;
  figures.meanWidth = 30.0;
  figures.meanRatio = 8.0 / 3.0;
  // 80 pixels * 25.4 / 300 dpi.
  figures.meanLengthMm = 6.7733333;
  figures.meanWidthMm = 2.54;
  figures.dotsPerInch = 300.0;
  figures.edgeObjects = 3;
  figures.specks = 14;
  figures.clusters = 1;
  figures.clusterGrains = 2;
  figures.referenceArea = 1900;
  figures.splitGrains = 4;
  return figures;
}

}  // namespace tessivar::testing
