// The sample figures of a grain-by-grain analysis as label and value texts, three
// decimals as in the window, for the report's figure block and the summary table.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/grains/grain_analysis.h"

namespace tessivar::report {

struct FigureRow {
  QString label;
  QString value;
};

// `value` with three decimals, or a dash when there is nothing to show.
QString Fixed3(std::optional<double> value);

// A percentage with three decimals and " %", or a dash.
QString Percent3(std::optional<double> value);

// A length in mm where known, with the pixels beside it; a dash without either.
QString LengthText(std::optional<double> pixels, std::optional<double> mm);

// The objects left out, by kind: "边缘 1，碎屑 2，粘连 1（约 3 粒）".
QString LeftOutText(const core::SampleFigures& figures);

// Grains, chalky grains, rate, size, degree, area chalkiness, mean length, width and
// ratio, and the objects left out, in that order.
std::vector<FigureRow> FigureRows(const core::SampleFigures& figures);

}  // namespace tessivar::report
