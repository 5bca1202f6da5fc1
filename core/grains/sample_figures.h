// The sample's figures from its sorted objects: counts, the chalky grain rate, chalk
// size and chalkiness degree of rice standards, area chalkiness, and the mean shape.
#pragma once

#include <cstdint>
#include <span>

#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains {

// The figures of `objects` (statuses already set). Ratios over no grain are absent.
SampleFigures SampleFiguresOf(std::span<const GrainObject> objects, std::int64_t referenceArea);

}  // namespace tessivar::core::grains
