#include "platform/qt/picture_scroller.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "platform/qt/picture_area.h"
#include "platform/qt/view_scale.h"

namespace tessivar::platform::qt {
namespace {

// Room kept around a pixel brought into view, in screen pixels.
constexpr int kViewMargin = 50;

}  // namespace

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

void PictureScroller::ShowNewCanvas(const core::PictureCanvas* canvas) {
  area_->SetCanvas(canvas);
  if (!area_->HasPicture()) return;
  const QSize room = maximumViewportSize();
  const bool larger = canvas->Width() > room.width() || canvas->Height() > room.height();
  area_->SetZoom(larger ? FitZoom() : 1.0);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  emit ZoomChanged(Zoom());
}

double PictureScroller::Zoom() const {
  return area_->Scale().zoom;
}

double PictureScroller::FitZoom() const {
  if (!area_->HasPicture()) return 1.0;
  const QSize room = maximumViewportSize();
  return qt::FitZoom(area_->Canvas()->Width(), area_->Canvas()->Height(), room.width(),
                     room.height());
}

void PictureScroller::SetZoom(double zoom, std::optional<QPoint> anchor) {
  const QPoint at = anchor.value_or(viewport()->rect().center());
  const double before = Zoom();
  // The picture point under the anchor, in picture pixels (fractions kept).
  const double pictureX = (horizontalScrollBar()->value() + at.x() + 0.5) / before;
  const double pictureY = (verticalScrollBar()->value() + at.y() + 0.5) / before;
  area_->SetZoom(zoom);
  const double after = Zoom();
  // The scroll bars take the area's new size at once.
  horizontalScrollBar()->setValue(static_cast<int>(std::lround(pictureX * after - 0.5 - at.x())));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(pictureY * after - 0.5 - at.y())));
  if (after != before) emit ZoomChanged(after);
}

void PictureScroller::ZoomIn() {
  SetZoom(ZoomedIn(Zoom()));
}

void PictureScroller::ZoomOut() {
  SetZoom(ZoomedOut(Zoom()));
}

QPoint PictureScroller::BringPixelIntoView(QPoint pixel) {
  const QPoint view = area_->ViewOf(pixel);
  ensureVisible(view.x(), view.y(), kViewMargin, kViewMargin);
  return view;
}

void PictureScroller::BringIntoView(const QRect& rect) {
  const QRect view = area_->ViewOf(rect);
  const QSize room = viewport()->size();
  const int marginX = std::max(0, (room.width() - view.width()) / 2);
  const int marginY = std::max(0, (room.height() - view.height()) / 2);
  ensureVisible(view.center().x(), view.center().y(), std::max(marginX, view.width() / 2),
                std::max(marginY, view.height() / 2));
}

bool PictureScroller::ScrollByKey(int key) {
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  switch (key) {
    case Qt::Key_Left:
      across->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Right:
      across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Up:
      down->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Down:
      down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_PageUp:
      down->triggerAction(QAbstractSlider::SliderPageStepSub);
      return true;
    case Qt::Key_PageDown:
      down->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return true;
    case Qt::Key_Home:
      across->setValue(across->minimum());
      down->setValue(down->minimum());
      return true;
    case Qt::Key_End:
      across->setValue(across->maximum());
      down->setValue(down->maximum());
      return true;
    default:
      return false;
  }
}

void PictureScroller::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  const int steps = event->angleDelta().y();
  if (steps == 0) return;
  // The viewport's own wheel events reach here in its coordinates.
  const QPoint at = event->position().toPoint();
  SetZoom(steps > 0 ? ZoomedIn(Zoom()) : ZoomedOut(Zoom()), at);
  event->accept();
}

}  // namespace tessivar::platform::qt
