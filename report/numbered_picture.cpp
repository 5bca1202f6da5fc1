/*
 * Puts an analysed picture on the page, with number badges over it, and prints the colour key for
 * its outlines. DrawNumberedPicture scales the image into the target rectangle and then has
 * DrawNumbers place the badges, whose positions are worked out in picture pixels and whose sizes
 * come from the print font. NumbersReadable draws nothing: a caller can use it to choose the
 * `numbers` flag, which DrawNumberedPicture takes as given.
 */
#include "report/numbered_picture.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

#include "annotation/grain_annotation.h"
#include "annotation/status_colours.h"
#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

constexpr double kReadableObjectMm = 4.0;
constexpr double kNumberPoints = 7;

struct Key {
  std::string_view text;
  annotation::MarkKind kind;
};

constexpr std::array kKeys = {Key{texts::kKeyChalky, annotation::MarkKind::kChalkyGrain},
                              Key{texts::kKeySound, annotation::MarkKind::kSoundGrain},
                              Key{texts::kKeyLeftOut, annotation::MarkKind::kLeftOut}};

// The usual object's side in picture pixels.
double UsualSidePixels(const core::GrainAnalysis& analysis) {
  // Without a reference area the largest object stands in, whatever its status. The side is that
  // of a square of the same area, so 2500 pixels give 50; no objects give 0.
  if (analysis.sample.referenceArea > 0) {
    return std::sqrt(static_cast<double>(analysis.sample.referenceArea));
  }
  std::int64_t largest = 0;
  for (const core::GrainObject& object : analysis.objects) largest = std::max(largest, object.area);
  return std::sqrt(static_cast<double>(largest));
}

// Needs `analysis.width` above 0, since the scale divides by it, and a target with the picture's
// proportions, since the one scale serves both directions. Font and pen are left changed for the
// caller to restore.
void DrawNumbers(QPainter& painter, const QRectF& target, const core::GrainAnalysis& analysis,
                 double mm) {
  const QFont font = ReportFont(kNumberPoints, FontWeight::kBold);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  // Device units per picture pixel; the badges' places are worked out in picture pixels
  // by the annotation's own rule, so they stand where the PNG's numbers stand.
  const double scale = target.width() / analysis.width;
  const double padding = 0.3 * mm;
  const QSize picture(analysis.width, analysis.height);
  const int gap = annotation::SizesFor(analysis).ring + 1;
  painter.setPen(Qt::NoPen);
  for (const core::GrainObject& object : analysis.objects) {
    const QString text = annotation::NumberText(object);
    if (text.isEmpty()) continue;
    const QSizeF badge(metrics.horizontalAdvance(text) + 2 * padding, metrics.height());
    // Rounded up so that the place reserved covers the whole badge: 70 device units at 4 units per
    // pixel are 17.5, so 18 pixels.
    const QSize inPixels(static_cast<int>(std::ceil(badge.width() / scale)),
                         static_cast<int>(std::ceil(badge.height() / scale)));
    const QPoint at = annotation::NumberPlace(object.box, inPixels, picture, gap);
    const QRectF place(target.left() + at.x() * scale, target.top() + at.y() * scale, badge.width(),
                       badge.height());
    painter.fillRect(place, QColor(0, 0, 0, 210));
    painter.setPen(annotation::StatusColor(object));
    painter.drawText(place, Qt::AlignCenter, text);
    painter.setPen(Qt::NoPen);
  }
}

}  // namespace

bool NumbersReadable(const core::GrainAnalysis& analysis, double mmPerPixel) {
  const bool numbered = std::any_of(
      analysis.objects.begin(), analysis.objects.end(),
      [](const core::GrainObject& o) { return o.status != core::ObjectStatus::kSpeck; });
  return numbered && UsualSidePixels(analysis) * mmPerPixel >= kReadableObjectMm;
}

void DrawNumberedPicture(QPainter& painter, const QRectF& target, const QImage& picture,
                         const core::GrainAnalysis& analysis, double unitsPerMm, bool numbers) {
  painter.save();
  painter.drawImage(target, picture);
  if (numbers && analysis.width > 0) DrawNumbers(painter, target, analysis, unitsPerMm);
  painter.restore();
}

double DrawOutlineKey(QPainter& painter, const QRectF& line, double unitsPerMm) {
  const double mm = unitsPerMm;
  painter.save();
  painter.setFont(ReportFont(7.5));
  double x = line.left();
  for (const Key& key : kKeys) {
    const QRectF swatch(x, line.center().y() - 1.2 * mm, 5 * mm, 2.4 * mm);
    painter.fillRect(swatch, annotation::MarkColour(key.kind));
    const QString text = texts::Q(key.text);
    const double width = painter.fontMetrics().horizontalAdvance(text);
    painter.setPen(Qt::black);
    // The extra 1 mm keeps the text from being cut where its measured width, a whole number of
    // units, falls short.
    painter.drawText(QRectF(swatch.right() + 1.5 * mm, line.top(), width + 1 * mm, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    // The closing 5 mm separates the entries and is also the room included in the returned
    // position.
    x = swatch.right() + 1.5 * mm + width + 5 * mm;
  }
  painter.restore();
  return x;
}

}  // namespace tessivar::report
