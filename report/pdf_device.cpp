#include "report/pdf_device.h"

#include <QMarginsF>
#include <QPageLayout>

#include "report/report_pdf.h"

namespace tessivar::report {

void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& size, QPageLayout::Orientation orientation,
                    const QString& creator, const QString& title) {
  // 300 dpi is finer than any print and keeps the drawing's coordinates small.
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(
      size, orientation, QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
      QPageLayout::Millimeter));
  writer.setCreator(creator);
  writer.setTitle(title);
}

}  // namespace tessivar::report
