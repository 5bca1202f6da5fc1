#include "platform/qt/report_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <filesystem>
#include <optional>
#include <string_view>

#include "file/replace_file.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"
#include "report/canvas_image.h"
#include "report/pdf_device.h"
#include "report/report_document.h"
#include "report/report_pdf.h"
#include "report/setting_colours.h"

namespace tessivar::platform::qt {
namespace {

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// Qt's PDF engine writes the file as it draws and checks only its opening, so a full disk
// would leave a PDF cut short in place of the earlier one. The document is made in memory
// instead, on the page the operator chose, and replaces the file as the analysis files do:
// whole, or not at all.
PrintOutcome PrintToFile(const report::ReportContent& content, const QPrinter& printer) {
  const std::optional<QByteArray> pdf = report::PdfBytes(
      printer.pageLayout(), content.programName + ' ' + content.programVersion, printer.docName(),
      [&](QPdfWriter& writer) { return report::RenderReport(content, writer); });
  if (!pdf) return PrintOutcome::kFailed;
  const std::filesystem::path target(QFile::encodeName(printer.outputFileName()).toStdString());
  const file::WriteOutcome written = file::ReplaceFileContents(
      target, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
  return written == file::WriteOutcome::kWritten ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace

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
  if (PrintsToFile(printer)) return PrintToFile(content, printer);
  return report::RenderReport(content, printer) ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace tessivar::platform::qt
