// Grain analyses and report contents built by hand, for the report's tests and its
// benchmark while the figures are checked against values worked out on paper.
#pragma once

#include <QImage>
#include <optional>

#include "core/grains/grain_analysis.h"
#include "report/report_content.h"

namespace tessivar::testing {

// `count` objects in rows across a picture: every seventh an edge object, every
// eleventh a speck, every thirteenth a cluster, the rest grains, every third of them
// chalky. Lengths grow with the number; mm columns when `dotsPerInch` is given.
core::GrainAnalysis HandMadeAnalysis(int count, std::optional<double> dotsPerInch);

// A report of `picture` with the program's name, a fixed time, the settings (5, 5, 5)
// and (150, 150, 150), and `analysis` counted with `resultLine`.
report::ReportContent HandMadeContent(const QImage& picture, const QString& resultLine,
                                      const core::GrainAnalysis* analysis);

}  // namespace tessivar::testing
