// The report's first page: header, settings with swatches, the picture with a scale
// bar, the result line, the sample figures and the two histograms.
#pragma once

#include <QPainter>
#include <QRectF>

#include "report/report_content.h"

namespace tessivar::report {

// The length of sample shown by a scale bar for a picture printed at `sampleMmPerPrintedMm`:
// the longest of 1, 2 and 5 times a power of ten (mm) that is at most `longestPrintedMm`
// long on paper.
double ScaleBarLengthMm(double sampleMmPerPrintedMm, double longestPrintedMm);

// Draws the first page of `content` inside `body` (device units).
void DrawFirstPage(QPainter& painter, const QRectF& body, double unitsPerMm,
                   const ReportContent& content);

}  // namespace tessivar::report
