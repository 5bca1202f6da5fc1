// Print over Qt Print Support: the report of a print request laid out by the report
// module, on the printer (or PDF file) the operator picks in the system's print dialog.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "platform/print_request.h"
#include "report/report_content.h"

namespace tessivar::platform::qt {

// The report of `request` as the report module takes it, made now. The grain analysis
// and the canvas stay the request's.
report::ReportContent ReportContentOf(const PrintRequest& request);

// Sets `printer` up for a report (margins, document name) before the dialog shows it.
void PrepareReportPrinter(QPrinter& printer, const PrintRequest& request);

// Opens the print dialog over `parent` and prints the report of `request` where the
// operator chose.
PrintOutcome PrintReportWithDialog(QWidget* parent, const PrintRequest& request);

}  // namespace tessivar::platform::qt
