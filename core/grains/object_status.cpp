/*
 * Sorts measured objects into edge, speck, cluster and grain by comparing each area with a median
 * drawn from the objects themselves. ReferenceArea comes first, and its result goes to
 * ClassifyObjects, which settles border contact before size and then fills in the derived fields.
 * The split stage calls both again once parts have become objects, so ClassifyObjects overwrites
 * each field it derives instead of building on earlier values.
 */
#include "core/grains/object_status.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessivar::core::grains {
namespace {

constexpr double kMmPerInch = 25.4;

// Where the reference cannot be had (no object of a grain's size inside the border),
// every object inside the border is dust: there is no grain to measure.
ObjectStatus StatusOf(const GrainObject& object, std::int64_t referenceArea,
                      const GrainOptions& options) {
  // The zero test also means no cluster can arise without a reference, which EstimatedGrains
  // relies on as its divisor.
  if (referenceArea == 0 || object.area < options.minGrainArea) return ObjectStatus::kSpeck;
  const auto area = static_cast<double>(object.area);
  const auto reference = static_cast<double>(referenceArea);
  // Both limits are strict: with a reference of 200 and a clusterFactor of 1.5, an area of 300 is
  // still a grain and 301 a cluster.
  if (area < options.speckFactor * reference) return ObjectStatus::kSpeck;
  if (area > options.clusterFactor * reference) return ObjectStatus::kCluster;
  return ObjectStatus::kGrain;
}

// A cluster holds at least two grains, also where a factor below 1.5 would round its
// estimate down to one.
std::int32_t EstimatedGrains(std::int64_t area, std::int64_t referenceArea) {
  const double estimate =
      std::round(static_cast<double>(area) / static_cast<double>(referenceArea));
  return std::max(2, static_cast<std::int32_t>(estimate));
}

}  // namespace

bool TouchesBorder(const GrainObject& object, std::int32_t width, std::int32_t height) {
  // The box's right and bottom lie one past the last pixel, so they equal width and height at the
  // far borders.
  return object.box.left == 0 || object.box.top == 0 || object.box.right == width ||
         object.box.bottom == height;
}

std::int64_t ReferenceArea(std::span<const GrainObject> objects, std::int32_t width,
                           std::int32_t height, std::int64_t minGrainArea) {
  const std::int64_t least = std::max(kReferenceMinArea, minGrainArea);
  std::vector<std::int64_t> areas;
  for (const GrainObject& object : objects) {
    if (object.area >= least && !TouchesBorder(object, width, height)) {
      areas.push_back(object.area);
    }
  }
  if (areas.empty()) return 0;
  // Four areas give index 1, the lower middle; the empty check above keeps size() - 1 from
  // wrapping.
  const auto middle = areas.begin() + static_cast<std::ptrdiff_t>((areas.size() - 1) / 2);
  std::nth_element(areas.begin(), middle, areas.end());
  return *middle;
}

void ClassifyObjects(std::span<GrainObject> objects, std::int32_t width, std::int32_t height,
                     std::int64_t referenceArea, const GrainOptions& options) {
  for (GrainObject& object : objects) {
    object.status = TouchesBorder(object, width, height) ? ObjectStatus::kEdge
                                                         : StatusOf(object, referenceArea, options);
    object.estimatedGrains =
        object.status == ObjectStatus::kCluster ? EstimatedGrains(object.area, referenceArea) : 0;
    object.chalkShare =
        object.area > 0 ? static_cast<double>(object.chalkArea) / static_cast<double>(object.area)
                        : 0.0;
    object.chalky =
        object.status == ObjectStatus::kGrain && object.chalkShare >= options.chalkyShare;
    // A length of 60 pixels at 300 dots per inch gives 5.08 mm.
    if (options.dotsPerInch && *options.dotsPerInch > 0) {
      object.lengthMm = object.length * kMmPerInch / *options.dotsPerInch;
      object.widthMm = object.width * kMmPerInch / *options.dotsPerInch;
    } else {
      object.lengthMm.reset();
      object.widthMm.reset();
    }
  }
}

}  // namespace tessivar::core::grains
