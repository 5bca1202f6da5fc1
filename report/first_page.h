// The report's first page: header with the sample details, settings with swatches, the
// picture (numbered as the grain table where it is large enough) with its key and scale
// bar, the result line, the sample figures, the two histograms and a line to sign on.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "report/report_content.h"

namespace tessivar::report {

// Whether the picture on the first page, laid out in a body of `bodyMm`, is large enough
// for its numbers; where it is not, the numbered picture gets a page of its own.
bool NumbersOnFirstPage(const ReportContent& content, const QSizeF& bodyMm);

// Draws the first page of `content` inside `body` (device units).
void DrawFirstPage(QPainter& painter, const QRectF& body, double unitsPerMm,
                   const ReportContent& content);

}  // namespace tessivar::report
