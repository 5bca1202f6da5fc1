// The whole report laid out on a paged device (a QPdfWriter for files, a QPrinter for
// printing), for A4, Letter or any page the printer offers.
#pragma once

#include <QPagedPaintDevice>

#include "report/report_content.h"

namespace tessivar::report {

// The number of pages `content` takes on pages whose body (the paint rectangle less the
// footer) is `bodyHeightMm` tall: the first page, then the grain table.
int ReportPageCount(const ReportContent& content, double bodyHeightMm);

// Draws every page of `content` on `device`, which must not have a painter yet. False
// when the device could not be painted on or a page could not be started.
bool RenderReport(const ReportContent& content, QPagedPaintDevice& device);

}  // namespace tessivar::report
