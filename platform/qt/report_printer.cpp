#include "platform/qt/report_printer.h"

#include <QFileInfo>
#include <QPrintDialog>

#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"
#include "report/canvas_image.h"
#include "report/report_document.h"
#include "report/report_pdf.h"
#include "report/setting_colours.h"

namespace tessivar::platform::qt {
report::ReportContent ReportContentOf(const PrintRequest& request) {
  report::ReportContent content;
  content.programName = QStringLiteral("Tessivar");
  content.programVersion = QStringLiteral(TESSIVAR_VERSION);
  content.madeAt = QDateTime::currentDateTime();
  content.pictureName = QString::fromUtf8(request.picturePath);
  if (request.canvas != nullptr) {
    content.pictureSize = QSize(request.canvas->Width(), request.canvas->Height());
    content.picture = report::ImageOfCanvas(*request.canvas);
  }
  content.dotsPerInch = request.dotsPerInch;
  content.analysisFile = QString::fromUtf8(request.analysisPath);
  content.background = report::ColourOf(request.background);
  content.chalk = report::ColourOf(request.chalk);
  content.chalkThresholds = report::ThresholdsOf(request.chalkThresholds);
  content.counted = request.counted;
  if (request.counted) {
    content.resultLine = interface_text::ShownFromGbk(request.resultLine);
    content.grains = request.grains;
  }
  return content;
}

void PrepareReportPrinter(QPrinter& printer, const PrintRequest& request) {
  printer.setPageMargins(QMarginsF(report::kPageMarginMm, report::kPageMarginMm,
                                   report::kPageMarginMm, report::kPageMarginMm),
                         QPageLayout::Millimeter);
  const QString name = QFileInfo(QString::fromUtf8(request.picturePath)).completeBaseName();
  printer.setDocName(name.isEmpty() ? QStringLiteral("Tessivar") : name);
}

PrintOutcome PrintReportWithDialog(QWidget* parent, const PrintRequest& request) {
  QPrinter printer(QPrinter::HighResolution);
  PrepareReportPrinter(printer, request);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::kCancelled;
  // Made after the dialog, so the report's time is when it was printed.
  const report::ReportContent content = ReportContentOf(request);
  return report::RenderReport(content, printer) ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace tessivar::platform::qt
