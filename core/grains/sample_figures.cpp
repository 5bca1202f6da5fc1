#include "core/grains/sample_figures.h"

namespace tessivar::core::grains {
namespace {

// Sums over the grains; every mean is taken from them at the end.
struct GrainSums {
  std::int64_t area = 0;
  std::int64_t chalkArea = 0;
  double chalkyShares = 0.0;  // chalk shares of the chalky grains
  double length = 0.0;
  double width = 0.0;
  double ratio = 0.0;
  double lengthMm = 0.0;
  double widthMm = 0.0;
  bool allMm = true;
};

void CountLeftOut(const GrainObject& object, SampleFigures& figures) {
  switch (object.status) {
    case ObjectStatus::kEdge:
      ++figures.edgeObjects;
      break;
    case ObjectStatus::kSpeck:
      ++figures.specks;
      break;
    case ObjectStatus::kCluster:
      ++figures.clusters;
      figures.clusterGrains += object.estimatedGrains;
      break;
    case ObjectStatus::kGrain:
      break;
  }
}

void AddGrain(const GrainObject& grain, GrainSums& sums, SampleFigures& figures) {
  ++figures.grains;
  if (grain.group != 0) ++figures.splitGrains;
  sums.area += grain.area;
  sums.chalkArea += grain.chalkArea;
  if (grain.chalky) {
    ++figures.chalkyGrains;
    sums.chalkyShares += grain.chalkShare;
  }
  sums.length += grain.length;
  sums.width += grain.width;
  sums.ratio += grain.width > 0 ? grain.length / grain.width : 0.0;
  if (grain.lengthMm && grain.widthMm) {
    sums.lengthMm += *grain.lengthMm;
    sums.widthMm += *grain.widthMm;
  } else {
    sums.allMm = false;
  }
}

void TakeMeans(const GrainSums& sums, SampleFigures& figures) {
  if (figures.grains == 0) return;
  const auto grains = static_cast<double>(figures.grains);
  const auto chalky = static_cast<double>(figures.chalkyGrains);
  figures.chalkyGrainRate = 100.0 * chalky / grains;
  // With no chalky grain the mean share of the chalky grains does not exist, but the
  // degree is plainly zero: it is the chalky grains' shares summed over all grains.
  if (figures.chalkyGrains > 0) figures.chalkSize = 100.0 * sums.chalkyShares / chalky;
  figures.chalkinessDegree = 100.0 * sums.chalkyShares / grains;
  figures.areaChalkiness =
      100.0 * static_cast<double>(sums.chalkArea) / static_cast<double>(sums.area);
  figures.meanLength = sums.length / grains;
  figures.meanWidth = sums.width / grains;
  figures.meanRatio = sums.ratio / grains;
  if (sums.allMm) {
    figures.meanLengthMm = sums.lengthMm / grains;
    figures.meanWidthMm = sums.widthMm / grains;
  }
}

}  // namespace

SampleFigures SampleFiguresOf(std::span<const GrainObject> objects, std::int64_t referenceArea) {
  SampleFigures figures;
  figures.referenceArea = referenceArea;
  GrainSums sums;
  for (const GrainObject& object : objects) {
    if (object.status == ObjectStatus::kGrain) {
      AddGrain(object, sums, figures);
    } else {
      CountLeftOut(object, figures);
    }
  }
  TakeMeans(sums, figures);
  return figures;
}

}  // namespace tessivar::core::grains
