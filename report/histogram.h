// The report's two small histograms over the grains (objects left out play no part):
// chalk share per grain and grain length, binned here and drawn with QPainter.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/grains/grain_analysis.h"

namespace tessivar::report {

// Bin i holds the values v with start + i * binWidth <= v < start + (i + 1) * binWidth;
// the largest value of all falls in the last bin.
struct Histogram {
  double start = 0.0;
  double binWidth = 1.0;
  std::vector<int> counts;
};

// Chalk share in %, ten bins of 10 % from 0; a share of 100 % is in the last bin.
Histogram ChalkShareHistogram(const core::GrainAnalysis& analysis);

// Grain length (mm when `inMm`, else pixels) in bins of 1, 2 or 5 times a power of ten,
// about eight of them, starting at a multiple of the width; no bins without grains.
Histogram LengthHistogram(const core::GrainAnalysis& analysis, bool inMm);

// Bars of `histogram` inside `box` (device units), with its title above, the grain
// count up the side and the bin edges along the bottom.
void DrawHistogram(QPainter& painter, const QRectF& box, const Histogram& histogram,
                   const QString& title, double unitsPerMm);

}  // namespace tessivar::report
