#include "platform/qt/grain_overlay_painter.h"

#include <QFontMetrics>

#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
namespace {

// A number needs this many screen pixels of object to be read beside its neighbours.
constexpr int kLabelRoom = 14;
// Around an object's box, so the box never covers the outline the canvas draws.
constexpr int kBoxMargin = 2;

void DrawLabel(QPainter& painter, const QRect& box, const QString& text, const QColor& color) {
  const QFontMetrics metrics(painter.font());
  // On a dark badge, so the label reads on grain and background alike.
  QRect badge(QPoint(0, 0), QSize(metrics.horizontalAdvance(text) + 4, metrics.height()));
  badge.moveCenter(box.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 210));
  painter.drawRect(badge);
  painter.setPen(color);
  painter.drawText(badge, Qt::AlignCenter, text);
}

void DrawItem(QPainter& painter, const GrainOverlayItem& item, const QRect& view) {
  const QColor color = GrainMarkColor(item.kind);
  const QRect box = view.adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
  if (item.kind != GrainMarkKind::kSoundGrain) {
    QPen pen(color, 1);
    if (item.kind == GrainMarkKind::kLeftOut) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
  if (std::max(view.width(), view.height()) >= kLabelRoom) {
    DrawLabel(painter, view, interface_text::ShownFromGbk(item.label), color);
  }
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

void PaintGrainOverlay(QPainter& painter, const std::vector<GrainOverlayItem>& items,
                       std::int32_t highlight, bool marksShown, const QRect& damaged,
                       const std::function<QRect(const core::ObjectBox&)>& toView) {
  painter.save();
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const GrainOverlayItem* highlighted = nullptr;
  for (const GrainOverlayItem& item : items) {
    if (item.number == highlight) highlighted = &item;
    if (!marksShown) continue;
    const QRect view = toView(item.box);
    // The labels reach a little beyond the box.
    if (!damaged.intersects(view.adjusted(-40, -20, 40, 20))) continue;
    DrawItem(painter, item, view);
  }
  if (highlighted != nullptr) {
    const QRect box = toView(highlighted->box).adjusted(-4, -4, 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(box);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawRect(box);
  }
  painter.restore();
}

}  // namespace tessivar::platform::qt
