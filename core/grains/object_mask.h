// One object's own pixels, from the labels where the analysis keeps them, or found again
// from the picture: the grain rule over its box, and the 8-connected region of its first
// pixel there, which is exactly the object the labelling found (other objects may reach
// into the box, but never touch it).
#pragma once

#include <cstdint>
#include <span>

#include "core/grains/grain_analysis.h"
#include "core/grains/row_bits.h"
#include "core/grains/touching_split.h"

namespace tessivar::core::grains {

// The mask of `object` (its box and first pixel as the labelling set them) in `picture`.
ObjectMask MaskOf(PixelView picture, const RowClassifier& classifier, const GrainObject& object);

// The mask of `object` from labels (object numbers, row-major, `width` a row).
ObjectMask MaskFromLabels(std::span<const std::uint32_t> labels, std::int32_t width,
                          const GrainObject& object);

}  // namespace tessivar::core::grains
