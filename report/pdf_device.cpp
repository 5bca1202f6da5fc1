#include "report/pdf_device.h"

#include <QBuffer>
#include <QMarginsF>

#include "report/report_pdf.h"

namespace tessivar::report {

std::optional<QByteArray> PdfBytes(const QPageSize& size, QPageLayout::Orientation orientation,
                                   const QString& creator, const QString& title,
                                   const std::function<bool(QPdfWriter&)>& render) {
  return PdfBytes(QPageLayout(size, orientation,
                              QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                              QPageLayout::Millimeter),
                  creator, title, render);
}

std::optional<QByteArray> PdfBytes(const QPageLayout& layout, const QString& creator,
                                   const QString& title,
                                   const std::function<bool(QPdfWriter&)>& render) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // 300 dpi is finer than any print and keeps the drawing's coordinates small.
    writer.setResolution(300);
    writer.setPageLayout(layout);
    writer.setCreator(creator);
    writer.setTitle(title);
    if (!render(writer)) return std::nullopt;
  }  // the writer finishes the document into the buffer before the bytes are handed out
  return bytes;
}

}  // namespace tessivar::report
