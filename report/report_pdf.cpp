#include "report/report_pdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "report/pdf_device.h"
#include "report/report_document.h"

namespace tessivar::report {

QPageSize PageSizeOf(Paper paper) {
  return QPageSize(paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4);
}

std::optional<QByteArray> ReportPdf(const ReportContent& content, Paper paper) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, PageSizeOf(paper), QPageLayout::Portrait,
                   content.programName + ' ' + content.programVersion, content.pictureName);
    if (!RenderReport(content, writer)) return std::nullopt;
  }
  return bytes;
}

}  // namespace tessivar::report
