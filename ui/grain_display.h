// What the window shows of a grain-by-grain analysis: the sample line under the result
// field, the marks over the picture and the rows of the grain table, all in Chinese.
#pragma once

#include <string>

#include "core/grains/grain_analysis.h"
#include "platform/grain_view.h"

namespace tessivar::ui {

// GBK: grains, chalky grains, chalky grain rate, chalk size and chalkiness degree (three
// decimals, "无" where there is no grain to divide by), then the objects left out and
// why, when there are any.
std::string SampleLine(const core::SampleFigures& sample);

// The overlay marks and table rows of every object; `exportCommand` is what the table's
// export button reports.
platform::GrainView GrainViewOf(const core::GrainAnalysis& analysis,
                                platform::ControlId exportCommand);

}  // namespace tessivar::ui
