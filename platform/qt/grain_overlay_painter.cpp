/*
 * Paints the marks in layers: chalky boxes, then left-out boxes, then the badges, so that no box
 * line crosses a label. PaintGrainMarks sorts the boxes into groups that share a pen, and
 * DrawBoxes draws each group in one call. PaintGrainMarks and PaintHighlight save and restore the
 * painter, which leaves the helpers free to change pen, brush and font.
 */
#include "platform/qt/grain_overlay_painter.h"

#include <algorithm>

namespace tessivar::platform::qt {
namespace {

constexpr int kHighlightMargin = 4;

// A box too small for a dash and a gap to tell it from a solid one.
constexpr int kSmallestDashedBox = 12;

// The boxes of one kind, drawn at once: a picture of millions of specks has as many.
void DrawBoxes(QPainter& painter, GrainMarkKind kind, const std::vector<QRect>& boxes,
               Qt::PenStyle style) {
  if (boxes.empty()) return;
  QPen pen(GrainMarkColor(kind), 1);
  pen.setStyle(style);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRects(boxes.data(), static_cast<int>(boxes.size()));
}

void DrawBadge(QPainter& painter, const Badge& badge, const QColor& colour) {
  // On a dark badge, so the label reads on grain and background alike.
  painter.setPen(Qt::NoPen);
  // Not fully opaque (210 of 255), so the picture still shows faintly through.
  painter.setBrush(QColor(0, 0, 0, 210));
  painter.drawRect(badge.place);
  painter.setPen(colour);
  painter.drawText(badge.place, Qt::AlignCenter, badge.text);
}

}  // namespace

QColor GrainMarkColor(GrainMarkKind kind) {
  switch (kind) {
    case GrainMarkKind::kSoundGrain:
      return QColor(140, 255, 140);
    case GrainMarkKind::kChalkyGrain:
      return QColor(255, 150, 0);
    case GrainMarkKind::kLeftOut:
      return QColor(255, 96, 96);
  }
  return Qt::white;
}

QFont BadgeFont(QFont font) {
  font.setPixelSize(11);
  return font;
}

void PaintGrainMarks(QPainter& painter, const GrainResults& results,
                     const std::vector<std::uint32_t>& objects, const std::vector<Badge>& badges,
                     const std::function<QRect(const core::ObjectBox&)>& toView) {
  painter.save();
  std::vector<QRect> chalky;
  std::vector<QRect> leftOut;
  std::vector<QRect> smallLeftOut;
  for (const std::uint32_t object : objects) {
    const GrainMark mark = results.MarkOf(object);
    // A sound grain gets no box; its colour is used only for its badge.
    if (mark.kind == GrainMarkKind::kSoundGrain) continue;
    // The dash test below takes this mapped and widened box, not the object's size in the picture:
    // 11 pixels on the longer side is drawn solid, 12 dashed.
    const QRect box = toView(mark.box).adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
    if (mark.kind == GrainMarkKind::kChalkyGrain) {
      chalky.push_back(box);
    } else {
      (std::max(box.width(), box.height()) < kSmallestDashedBox ? smallLeftOut : leftOut)
          .push_back(box);
    }
  }
  DrawBoxes(painter, GrainMarkKind::kChalkyGrain, chalky, Qt::SolidLine);
  DrawBoxes(painter, GrainMarkKind::kLeftOut, leftOut, Qt::DashLine);
  DrawBoxes(painter, GrainMarkKind::kLeftOut, smallLeftOut, Qt::SolidLine);
  painter.setFont(BadgeFont(painter.font()));
  for (const Badge& badge : badges) {
    DrawBadge(painter, badge, GrainMarkColor(results.MarkOf(badge.object).kind));
  }
  painter.restore();
}

void PaintHighlight(QPainter& painter, const QRect& view) {
  const QRect box =
      view.adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin, kHighlightMargin);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // The yellow line, 2 wide, covers the middle of this one, 4 wide, leaving a black edge on both
  // sides that stands out from light and dark alike.
  painter.setPen(QPen(Qt::black, 4));
  painter.drawRect(box);
  painter.setPen(QPen(QColor(255, 255, 0), 2));
  painter.drawRect(box);
  painter.restore();
}

// Must cover all that PaintHighlight draws, so change both together. The wide pen reaches 2 pixels
// past the outline, and drawRect sets the right and bottom lines one pixel further out, hence 3. A
// view of 10 by 10 at (20, 20) gives 24 by 24 at (13, 13).
QRect HighlightBounds(const QRect& view) {
  return view.adjusted(-kHighlightMargin - 3, -kHighlightMargin - 3, kHighlightMargin + 3,
                       kHighlightMargin + 3);
}

}  // namespace tessivar::platform::qt
