// The scale bar under a report's picture: a round length of sample (1, 2 or 5 times a
// power of ten mm) as a bar at the picture's print scale, where the resolution is known.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <optional>

namespace tessivar::report {

// The length of sample shown by a scale bar for a picture printed at `sampleMmPerPrintedMm`:
// the longest of 1, 2 and 5 times a power of ten (mm) that is at most `longestPrintedMm`
// long on paper.
double ScaleBarLengthMm(double sampleMmPerPrintedMm, double longestPrintedMm);

// The bar for a picture of `pictureSize` pixels at `dotsPerInch` drawn into `picture`,
// in the line `line` under it, at its right; nothing without a resolution.
void DrawScaleBar(QPainter& painter, const QRectF& picture, const QRectF& line, double unitsPerMm,
                  QSize pictureSize, std::optional<double> dotsPerInch);

}  // namespace tessivar::report
