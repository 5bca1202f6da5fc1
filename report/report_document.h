// The whole report laid out on a paged device (a QPdfWriter for files, a QPrinter for
// printing), for A4, Letter or any page the printer offers.
#pragma once

#include <QPagedPaintDevice>
#include <QSizeF>

#include "report/report_content.h"

namespace tessivar::report {

// The number of pages `content` takes on pages whose body (the paint rectangle less the
// footer) is `bodyMm` large: the first page, the numbered picture where the first page
// cannot show its numbers, then the grain table.
int ReportPageCount(const ReportContent& content, const QSizeF& bodyMm);

// Draws every page of `content` on `device`, which must not have a painter yet. False
// when the device could not be painted on or a page could not be started.
bool RenderReport(const ReportContent& content, QPagedPaintDevice& device);

}  // namespace tessivar::report
