// The report's two small histograms over the grains (objects left out play no part):
// chalk share per grain and grain length, binned here and drawn with QPainter.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "core/grains/grain_analysis.h"

namespace tessivar::report {

// Bin i holds the values v with edges[i] <= v < edges[i + 1]; the largest value of all
// falls in the last bin. Bins are drawn equally wide, whatever their span.
struct Histogram {
  std::vector<double> edges;  // one more than the bins
  std::vector<int> counts;
};

// Chalk share in %: bins of 1 % up to 10 %, where the chalky cut of a sample lies, then
// 10-20, 20-40, 40-60, 60-80 and 80-100 %; a share of 100 % is in the last bin.
Histogram ChalkShareHistogram(const core::GrainAnalysis& analysis);

// Grain length (mm when `inMm`, else pixels) in bins of 1, 2 or 5 times a power of ten,
// about eight of them, starting at a multiple of the width; no bins without grains.
Histogram LengthHistogram(const core::GrainAnalysis& analysis, bool inMm);

// How a histogram is labelled: its title above, the unit of its values along the bottom,
// and a value marked by a line across the bars (the chalky cut), with its label.
struct HistogramLabels {
  QString title;
  QString values;
  std::optional<double> mark;
  QString markLabel;
};

// Bars of `histogram` inside `box` (device units): the grain count up the side with its
// ticks, the bin edges ticked along the bottom.
void DrawHistogram(QPainter& painter, const QRectF& box, const Histogram& histogram,
                   const HistogramLabels& labels, double unitsPerMm);

}  // namespace tessivar::report
