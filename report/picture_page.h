// The numbered picture on a page of its own, for a picture whose numbers the first page
// cannot show large enough: the whole picture as large as the page allows, every object
// numbered as in the grain table, with the key and the scale bar.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "report/report_content.h"

namespace tessivar::report {

// Draws the page inside `body` (device units) under the title `title`.
void DrawPicturePage(QPainter& painter, const QRectF& body, double unitsPerMm, const QString& title,
                     const ReportContent& content);

}  // namespace tessivar::report
