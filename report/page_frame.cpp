/*
 * Gives report pages a common font, a scale from millimetres to device units, a body area and a
 * footer. PageFrame only refers to the painter and device, so both must outlive it, and the
 * painter must be active on that device while a footer is drawn. Finish a page, footer included,
 * before calling NextPage, as later drawing lands on the new page.
 */
#include "report/page_frame.h"

#include <QFontMetricsF>
#include <algorithm>

#include "report/report_texts.h"

namespace tessivar::report {
namespace {

constexpr double kFooterMm = 8.0;

}  // namespace

QFont ReportFont(double points, FontWeight weight) {
  QFont font(QStringLiteral("AR PL UMing CN"));
  font.setStyleHint(QFont::Serif);
  // Unhinted outlines keep the text's width the same at every resolution.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPointSizeF(points);
  font.setBold(weight == FontWeight::kBold);
  return font;
}

PageFrame::PageFrame(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter), device_(device), unitsPerMm_(device.logicalDpiX() / 25.4) {}

QRectF PageFrame::Body() const {
  return QRectF(0, 0, device_.width(), device_.height() - kFooterMm * unitsPerMm_);
}

void PageFrame::DrawFooter(int page, int pages, const QString& caption) {
  const double mm = unitsPerMm_;
  // The footer takes 6 of the 8 mm that Body leaves free, which keeps a 2 mm gap under the body.
  const QRectF footer(0, device_.height() - (kFooterMm - 2) * mm, device_.width(),
                      (kFooterMm - 2) * mm);
  painter_.save();
  painter_.setPen(QPen(Qt::black, 0.2 * mm));
  painter_.drawLine(footer.topLeft(), footer.topRight());
  painter_.setFont(ReportFont(7.5));
  const QString pageOf = texts::Q(texts::kPageOf).arg(page).arg(pages);
  painter_.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, pageOf);
  // A long name gives way to the page number, never runs past the margin.
  const QFontMetricsF metrics = painter_.fontMetrics();
  const double room = footer.width() - metrics.horizontalAdvance(pageOf) - 4 * mm;
  // On a very narrow page `room` can turn negative, hence the floor of 0.
  painter_.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(caption, Qt::ElideMiddle, std::max(0.0, room)));
  painter_.restore();
}

bool PageFrame::NextPage() {
  return device_.newPage();
}

}  // namespace tessivar::report
