/*
 * Builds the annotated picture in layers: rings, then numbers, then the panel on top. The sizes
 * come first, because the panel's text size decides its extent, its extent decides its place, and
 * its place decides how many rows the image must be allocated with. Numbers are blended straight
 * into the image's rows, while the panel goes through a QPainter opened after them.
 */
#include "annotation/grain_annotation.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "annotation/annotation_font.h"
#include "annotation/annotation_panel.h"
#include "annotation/canvas_image.h"
#include "annotation/number_stamps.h"
#include "annotation/object_outlines.h"
#include "annotation/status_colours.h"

namespace tessivar::annotation {
namespace {

constexpr QRgb kBandFill = qRgb(24, 24, 24);

// Every numbered object's number beside its box.
void DrawNumbers(QImage& image, const core::GrainAnalysis& a, const AnnotationSizes& sizes) {
  const NumberStamps stamps(AnnotationFont(sizes.numberPixels),
                            std::max(1, sizes.numberPixels / 12));
  // The analysis's size, not the image's, so that no number is moved into the band added below the
  // picture.
  const QSize picture(a.width, a.height);
  for (const core::GrainObject& object : a.objects) {
    const QString text = NumberText(object);
    if (text.isEmpty()) continue;
    const QSize size = stamps.Size(text);
    const QPoint at = NumberPlace(object.box, size, picture, sizes.ring + 1);
    stamps.Draw(image, at.x(), at.y(), text, StatusColor(object).rgb());
  }
}

}  // namespace

AnnotationSizes SizesFor(const core::GrainAnalysis& a) {
  const double side = std::max(a.width, a.height);
  const double byGrain = 0.35 * std::sqrt(static_cast<double>(a.sample.referenceArea));
  // Numbers no larger than the room each numbered object has on average: beyond it they
  // only cover one another, and their pixels would outgrow the picture's.
  const auto numbered = std::count_if(
      a.objects.begin(), a.objects.end(),
      [](const core::GrainObject& o) { return o.status != core::ObjectStatus::kSpeck; });
  // Without numbered objects the limit is the side itself, which also avoids dividing by zero. A
  // 6000 × 4000 picture with 60000 numbered objects gives 0.8 × sqrt(400) = 16, which overrules
  // the 40 that side / 150 asks for.
  const double room = numbered == 0 ? side
                                    : 0.8 * std::sqrt(static_cast<double>(a.width) * a.height /
                                                      static_cast<double>(numbered));
  const double number = std::min(std::max(byGrain, side / 150.0), room);
  // The clamps come last, so the minimum of 11 pixels holds even where the room per object is
  // smaller.
  return {
      .ring = std::clamp(static_cast<int>(std::lround(side / 1200.0)), 1, 6),
      .numberPixels = std::clamp(static_cast<int>(std::lround(number)), 11, 64),
      .panelPixels = std::clamp(static_cast<int>(std::lround(side / 70.0)), 13, 96),
  };
}

QString NumberText(const core::GrainObject& object) {
  switch (object.status) {
    case core::ObjectStatus::kSpeck:
      return {};
    case core::ObjectStatus::kCluster:
      // NumberStamps has glyphs only for the digits and this sign; any other character added here
      // would be dropped from the drawn number without notice.
      return QStringLiteral("%1×%2").arg(object.number).arg(object.estimatedGrains);
    case core::ObjectStatus::kGrain:
    case core::ObjectStatus::kEdge:
      break;
  }
  return QString::number(object.number);
}

QPoint NumberPlace(const core::ObjectBox& box, QSize text, QSize picture, int gap) {
  int left = box.right + gap;
  // With a picture 1000 wide, a box from 940 to 980, a gap of 3 and a text 50 wide, 983 + 50
  // passes the edge, so the text starts at 940 - 3 - 50 = 887.
  if (left + text.width() > picture.width()) left = box.left - gap - text.width();
  // The inner max keeps the upper bound from going below 0, which std::clamp does not allow; a
  // text wider than the picture starts at 0.
  left = std::clamp(left, 0, std::max(0, picture.width() - text.width()));
  const int top = std::clamp((box.top + box.bottom - text.height()) / 2, 0,
                             std::max(0, picture.height() - text.height()));
  return {left, top};
}

QImage OutlinedPicture(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                       int ring, int extraRows, QRgb fill) {
  QImage image = ImageOfCanvas(loaded, extraRows, fill);
  if (!image.isNull()) DrawObjectOutlines(image, analysis, ring);
  return image;
}

QImage DrawGrainAnnotation(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                           const AnnotationText& text) {
  const AnnotationSizes sizes = SizesFor(analysis);
  const AnnotationPanel panel(text.title, text.figureLines, sizes.panelPixels);
  const PanelPlace place = PlacePanel(analysis, panel);
  QImage image = OutlinedPicture(loaded, analysis, sizes.ring, place.extraRows, kBandFill);
  if (image.isNull()) return image;
  DrawNumbers(image, analysis, sizes);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The panel covers any number or ring beneath it: PlacePanel looks for object pixels only.
  panel.Draw(painter, place.at);
  return image;
}

}  // namespace tessivar::annotation
