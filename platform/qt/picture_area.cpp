#include "platform/qt/picture_area.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "platform/qt/grain_overlay_painter.h"
#include "platform/qt/scaled_view.h"

namespace tessivar::platform::qt {
namespace {

// Radius of the seed marker's ring at 1:1, in screen pixels; the seed pixel itself
// stays uncovered at every zoom.
constexpr double kMarkerRadius = 9;

}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
  // Clicks belong to the window, as they do over a static picture control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureArea::SetCanvas(const core::PictureCanvas* canvas) {
  canvas_ = canvas;
  FitToPicture();
  update();
}

void PictureArea::SetZoom(double zoom) {
  scale_.zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  FitToPicture();
  update();
}

void PictureArea::FitToPicture() {
  if (!HasPicture()) return;
  resize(scale_.ViewLength(canvas_->Width()), scale_.ViewLength(canvas_->Height()));
}

QPoint PictureArea::PictureAt(QPoint view) const {
  return {scale_.PictureAt(view.x()), scale_.PictureAt(view.y())};
}

QPoint PictureArea::ViewOf(QPoint picture) const {
  return {scale_.ViewOf(picture.x()), scale_.ViewOf(picture.y())};
}

QRect PictureArea::ViewOf(const QRect& picture) const {
  const double z = scale_.zoom;
  const QPoint topLeft(static_cast<int>(std::floor(picture.left() * z)),
                       static_cast<int>(std::floor(picture.top() * z)));
  const QPoint end(static_cast<int>(std::ceil((picture.right() + 1) * z)),
                   static_cast<int>(std::ceil((picture.bottom() + 1) * z)));
  return QRect(topLeft, end - QPoint(1, 1));
}

void PictureArea::paintEvent(QPaintEvent* event) {
  if (!HasPicture()) return;
  QPainter painter(this);
  const QRect damaged = event->rect() & rect();
  // One path for every zoom, 1:1 included, so what is shown is what a click takes.
  painter.drawImage(damaged.topLeft(), ScaledPart(*canvas_, scale_, damaged));
  if (!overlay_.empty()) {
    PaintGrainOverlay(
        painter, overlay_, highlight_, overlayShown_, damaged, [this](const core::ObjectBox& box) {
          return ViewOf(QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)));
        });
  }
  if (seedMarker_) DrawMarker(painter, *seedMarker_);
}

QRect PictureArea::MarkerBounds(QPoint pixel) const {
  const double radius = kMarkerRadius + scale_.zoom * 0.71 + 3;
  const QPointF centre((pixel.x() + 0.5) * scale_.zoom, (pixel.y() + 0.5) * scale_.zoom);
  return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)).toAlignedRect();
}

void PictureArea::DrawMarker(QPainter& painter, QPoint pixel) const {
  const QPointF centre((pixel.x() + 0.5) * scale_.zoom, (pixel.y() + 0.5) * scale_.zoom);
  // Beyond the zoomed pixel's half diagonal, so the pixel itself stays in sight.
  const double radius = kMarkerRadius + std::max(0.0, scale_.zoom - 1.0) * 0.71;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Dark and light rings so the marker shows on any picture.
  painter.setPen(QPen(Qt::black, 3));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(255, 64, 255), 1.5));
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void PictureArea::SetSeedMarker(std::optional<QPoint> pixel) {
  if (seedMarker_) update(MarkerBounds(*seedMarker_));
  seedMarker_ = pixel;
  if (seedMarker_) update(MarkerBounds(*seedMarker_));
}

void PictureArea::SetGrainOverlay(std::vector<GrainOverlayItem> items) {
  overlay_ = std::move(items);
  highlight_ = 0;
  update();
}

void PictureArea::SetOverlayShown(bool shown) {
  overlayShown_ = shown;
  update();
}

void PictureArea::SetHighlight(std::int32_t number) {
  highlight_ = number;
  update();
}

}  // namespace tessivar::platform::qt
