#include "platform/qt/picture_area.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <bit>

namespace tessivar::platform::qt {
namespace {

// A colour word keeps red in its lowest byte, so in little-endian memory each pixel
// reads R, G, B, 0: the layout of Format_RGBX8888, which ignores the fourth byte.
static_assert(std::endian::native == std::endian::little,
              "the canvas is shown without conversion only on little-endian machines");

QImage ViewOf(const core::PictureCanvas& canvas) {
  const auto pixels = canvas.Pixels();
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGBX8888);
}

// Radius of the seed marker's ring, in pixels; the seed pixel itself stays uncovered.
constexpr int kMarkerRadius = 9;

QRect MarkerBounds(QPoint pixel) {
  return QRect(pixel - QPoint(kMarkerRadius + 2, kMarkerRadius + 2),
               QSize(2 * kMarkerRadius + 5, 2 * kMarkerRadius + 5));
}

void DrawMarker(QPainter& painter, QPoint pixel) {
  const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
  painter.setRenderHint(QPainter::Antialiasing);
  // Dark and light rings so the marker shows on any picture.
  painter.setPen(QPen(Qt::black, 3));
  painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
  painter.setPen(QPen(QColor(255, 64, 255), 1.5));
  painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
}

}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
  // Clicks belong to the window, as they do over a static picture control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureArea::SetCanvas(const core::PictureCanvas* canvas) {
  canvas_ = canvas;
  if (canvas_ != nullptr && canvas_->Width() > 0 && canvas_->Height() > 0) {
    resize(canvas_->Width(), canvas_->Height());
  }
  update();
}

void PictureArea::paintEvent(QPaintEvent* event) {
  if (canvas_ == nullptr || canvas_->Width() == 0 || canvas_->Height() == 0) return;
  QPainter painter(this);
  const QRect damaged = event->rect();
  painter.drawImage(damaged, ViewOf(*canvas_), damaged);
  if (seedMarker_) DrawMarker(painter, *seedMarker_);
}

void PictureArea::SetSeedMarker(std::optional<QPoint> pixel) {
  if (seedMarker_) update(MarkerBounds(*seedMarker_));
  seedMarker_ = pixel;
  if (seedMarker_) update(MarkerBounds(*seedMarker_));
}

PictureScroller::PictureScroller(QWidget* parent) : QScrollArea(parent), area_(new PictureArea) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  // The window's background shows around a small picture.
  setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(false);
  setWidget(area_);
}

}  // namespace tessivar::platform::qt
