// Sorting the objects: edge objects touch the picture's border; among the others, the
// median area of those of a usual grain's size is the reference, and objects far below
// or far above it are specks and clusters. Every other object is a grain.
#pragma once

#include <cstdint>
#include <span>

#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains {

// Objects under this many pixels never set the reference area.
inline constexpr std::int64_t kReferenceMinArea = 30;

// True when the object has a pixel in the first or last row or column.
bool TouchesBorder(const GrainObject& object, std::int32_t width, std::int32_t height);

// The median area of the objects inside the border with at least kReferenceMinArea
// pixels (and at least the minimum grain area), the lower middle one of an even count;
// 0 when there is none.
std::int64_t ReferenceArea(std::span<const GrainObject> objects, std::int32_t width,
                           std::int32_t height, std::int64_t minGrainArea);

// Sets each object's status, estimated grains (clusters), chalk share, chalky flag
// (grains), and lengths in mm when the resolution is known.
void ClassifyObjects(std::span<GrainObject> objects, std::int32_t width, std::int32_t height,
                     std::int64_t referenceArea, const GrainOptions& options);

}  // namespace tessivar::core::grains
