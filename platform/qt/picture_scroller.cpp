#include "platform/qt/picture_scroller.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/picture_area.h"
#include "platform/qt/view_scale.h"

namespace tessivar::platform::qt {
namespace {

// Room kept around a pixel brought into view, in screen pixels.
constexpr int kViewMargin = 50;

// Where along one axis the view of a `length` long picture in a `room` long viewport may
// start: a picture as long as the room or longer fills it, a shorter one lies whole in
// it. A view that lies beyond that (zoomed about the pointer) may stay as far out as it
// is, so that nothing jumps, but goes no farther.
int ClampedStart(int start, int length, int room, int now) {
  const int low = std::min(0, length - room);
  const int high = std::max(0, length - room);
  return std::clamp(start, std::min(low, now), std::max(high, now));
}

}  // namespace

PictureScroller::PictureScroller(QWidget* parent)
    : QAbstractScrollArea(parent), area_(new PictureArea(viewport())) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The window's background shows around a small picture.
  setBackgroundRole(QPalette::Window);
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(false);
}

void PictureScroller::ShowNewCanvas(const core::PictureCanvas* canvas) {
  area_->SetCanvas(canvas);
  if (!area_->HasPicture()) return;
  const QSize room = maximumViewportSize();
  const bool larger = canvas->Width() > room.width() || canvas->Height() > room.height();
  fitted_ = larger;
  area_->SetZoom(larger ? FitZoom() : 1.0);
  origin_ = QPoint(0, 0);
  UpdateScrollBars();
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
  fitted_ = false;
  ApplyZoom(zoom, anchor.value_or(viewport()->rect().center()));
  if (anchor) return;
  // Zoomed about no point in particular, the view goes where a scroll may go, and a
  // picture smaller than the room to its top left, as a new one does.
  const QPoint wanted = origin_;
  origin_ = QPoint(0, 0);
  SetOrigin(QPoint(std::max(wanted.x(), 0), std::max(wanted.y(), 0)));
}

void PictureScroller::Fit() {
  fitted_ = true;
  ApplyZoom(FitZoom(), QPoint(0, 0));
  origin_ = QPoint(0, 0);
  UpdateScrollBars();
}

void PictureScroller::ApplyZoom(double zoom, QPoint at) {
  if (!area_->HasPicture()) return;
  const double before = Zoom();
  // The picture point under the anchor, in picture pixels (fractions kept).
  const double pictureX = (origin_.x() + at.x() + 0.5) / before;
  const double pictureY = (origin_.y() + at.y() + 0.5) / before;
  area_->SetZoom(zoom);
  const double after = Zoom();
  // Wherever that puts the picture, even partly out of a room it would fit: the point
  // under the pointer stays.
  origin_ = QPoint(static_cast<int>(std::lround(pictureX * after - 0.5 - at.x())),
                   static_cast<int>(std::lround(pictureY * after - 0.5 - at.y())));
  UpdateScrollBars();
  if (after != before) emit ZoomChanged(after);
}

void PictureScroller::ZoomIn() {
  SetZoom(ZoomedIn(Zoom()));
}

void PictureScroller::ZoomOut() {
  SetZoom(ZoomedOut(Zoom()));
}

void PictureScroller::SetOrigin(QPoint origin) {
  const QSize room = viewport()->size();
  origin_ = QPoint(ClampedStart(origin.x(), area_->width(), room.width(), origin_.x()),
                   ClampedStart(origin.y(), area_->height(), room.height(), origin_.y()));
  UpdateScrollBars();
}

void PictureScroller::UpdateScrollBars() {
  const QSize room = viewport()->size();
  // The bars stand for the scroll position only: a picture smaller than the room has
  // none, wherever it lies in it.
  // The bars' own moves come back through scrollContentsBy, which leaves them be here.
  settingBars_ = true;
  const auto set = [](QScrollBar* bar, int length, int roomLength, int start) {
    bar->setRange(0, std::max(0, length - roomLength));
    bar->setPageStep(roomLength);
    bar->setSingleStep(20);
    bar->setValue(std::max(start, 0));
  };
  set(horizontalScrollBar(), area_->width(), room.width(), origin_.x());
  set(verticalScrollBar(), area_->height(), room.height(), origin_.y());
  settingBars_ = false;
  area_->move(-origin_);
}

void PictureScroller::scrollContentsBy(int, int) {
  if (settingBars_) return;
  // A scroll bar moved: it gives the position on its axis where it has a range.
  const QPoint bars(horizontalScrollBar()->value(), verticalScrollBar()->value());
  SetOrigin(QPoint(horizontalScrollBar()->maximum() > 0 ? bars.x() : origin_.x(),
                   verticalScrollBar()->maximum() > 0 ? bars.y() : origin_.y()));
}

void PictureScroller::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (fitted_ && area_->HasPicture()) {
    area_->SetZoom(FitZoom());
    origin_ = QPoint(0, 0);
    emit ZoomChanged(Zoom());
  }
  SetOrigin(origin_);
}

void PictureScroller::EnsureVisible(const QRect& view, QPoint margin) {
  const QSize room = viewport()->size();
  const auto axis = [](int start, int low, int high, int marginLength, int roomLength, int length) {
    // A picture no longer than the room is in sight whole wherever it lies.
    if (length <= roomLength) return start;
    const int wanted = std::min(marginLength, std::max(0, (roomLength - (high - low)) / 2));
    if (low - wanted < start) return low - wanted;
    if (high + wanted > start + roomLength) return high + wanted - roomLength;
    return start;
  };
  SetOrigin(QPoint(
      axis(origin_.x(), view.left(), view.right() + 1, margin.x(), room.width(), area_->width()),
      axis(origin_.y(), view.top(), view.bottom() + 1, margin.y(), room.height(),
           area_->height())));
}

QPoint PictureScroller::BringPixelIntoView(QPoint pixel) {
  const QPoint view = area_->ViewOf(pixel);
  EnsureVisible(QRect(view, QSize(1, 1)), QPoint(kViewMargin, kViewMargin));
  return view;
}

void PictureScroller::BringIntoView(const QRect& rect) {
  const QRect view = area_->ViewOf(rect);
  const QSize room = viewport()->size();
  // Centred when it fits the room.
  EnsureVisible(view, QPoint(room.width(), room.height()));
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
    QAbstractScrollArea::wheelEvent(event);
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
