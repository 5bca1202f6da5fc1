/*
 * Makes the report a portrait PDF in memory by handing RenderReport to PdfBytes, so a rendering
 * that returns false yields no document instead of a partial one.
 */
#include "report/report_pdf.h"

#include "report/pdf_device.h"
#include "report/report_document.h"

namespace tessivar::report {

QPageSize PageSizeOf(Paper paper) {
  return QPageSize(paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4);
}

std::optional<QByteArray> ReportPdf(const ReportContent& content, Paper paper) {
  return PdfBytes(PageSizeOf(paper), QPageLayout::Portrait,
                  content.programName + ' ' + content.programVersion, content.pictureName,
                  [&](QPdfWriter& writer) { return RenderReport(content, writer); });
}

}  // namespace tessivar::report
