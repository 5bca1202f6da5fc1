/*
 * Lays out one page from the top down: title, picture, then a line shared by the colour key on the
 * left and the scale bar on the right. `content.grains` is dereferenced unchecked, so it must be
 * set.
 */
#include "report/picture_page.h"

#include "report/numbered_picture.h"
#include "report/page_frame.h"
#include "report/scale_bar.h"

namespace tessivar::report {
namespace {

constexpr double kTitleMm = 8;
constexpr double kLinesMm = 8;

}  // namespace

void DrawPicturePage(QPainter& painter, const QRectF& body, double unitsPerMm, const QString& title,
                     const ReportContent& content) {
  const double mm = unitsPerMm;
  painter.setFont(ReportFont(10, FontWeight::kBold));
  painter.drawText(QRectF(body.left(), body.top(), body.width(), kTitleMm * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
  const QRectF room(body.left(), body.top() + kTitleMm * mm, body.width(),
                    body.height() - (kTitleMm + kLinesMm) * mm);
  // The tighter side decides: a 2000 x 1000 picture in a room of 180 x 250 becomes 180 x 90,
  // centred across and kept at the top.
  const QSizeF size = QSizeF(content.outlined.size()).scaled(room.size(), Qt::KeepAspectRatio);
  const QRectF target(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                      size.height());
  DrawNumberedPicture(painter, target, content.outlined, *content.grains, mm, true);
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawRect(target);
  const QRectF line(body.left(), target.bottom() + 1 * mm, body.width(), 5 * mm);
  DrawOutlineKey(painter, line, mm);
  DrawScaleBar(painter, target, line, mm, content.pictureSize, content.dotsPerInch);
}

}  // namespace tessivar::report
