// The analysis's stage for touching grains, between the sorting of the objects and the
// sample's figures: every object whose size or shape says it may hold more than one grain
// is split where its cores say so (touching_split.h), each part becomes an object of its
// own, all objects are numbered again in the order of their first pixels, and they are
// sorted again against the reference area of the objects left whole.
#pragma once

#include <cstdint>
#include <span>

#include "core/grains/grain_analysis.h"
#include "core/grains/row_bits.h"
#include "core/grains/touching_split.h"

namespace tessivar::core::grains {

// The median width of the grains of 0.5 to 1.5 x the reference area (statuses set), the
// lower middle one of an even count; 0 when there is none.
double ReferenceWidth(std::span<const GrainObject> objects, std::int64_t referenceArea);

// Whether an object is worth the split's cost: no edge object or speck, and larger than a
// grain, wider, or filling less of its length x width than a grain does.
bool WorthTrying(const GrainObject& object, const ReferenceGrain& reference);

// Splits the touching grains of `analysis` (its objects sorted against `referenceArea`),
// its labels too when it has them, and gives the reference area the objects are sorted
// against afterwards. Throws std::bad_alloc when memory runs out.
std::int64_t SplitTouchingGrains(PixelView picture, const RowClassifier& classifier,
                                 const GrainOptions& options, std::int64_t referenceArea,
                                 GrainAnalysis& analysis);

}  // namespace tessivar::core::grains
