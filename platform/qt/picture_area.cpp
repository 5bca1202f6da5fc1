#include "platform/qt/picture_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/qt/grain_overlay_painter.h"
#include "platform/qt/scaled_view.h"
#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
namespace {

// Radius of the seed marker's ring at 1:1, in screen pixels; the seed pixel itself
// stays uncovered at every zoom.
constexpr double kMarkerRadius = 9;
// Badges of objects just out of sight are laid out too, so that scrolling a little
// moves them instead of making them jump.
constexpr int kBadgeRoomAround = 48;
// Screen pixels an object has, on average, in a view too crowded for any badge: less
// than the smallest badge (one digit, about 10 x 13).
constexpr double kCrowdedArea = 16.0;

}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
  // Clicks belong to the window, as they do over a static picture control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureArea::SetCanvas(const core::PictureCanvas* canvas) {
  canvas_ = canvas;
  if (HasPicture()) summary_.Rebuild(*canvas_);
  Forget();
  FitToPicture();
  update();
}

void PictureArea::CanvasChanged() {
  if (HasPicture()) summary_.Rebuild(*canvas_);
  Forget();
  repaint();
}

void PictureArea::MarksWillChange(const core::MarkList& marks) {
  summary_.Invalidate(marks);
}

void PictureArea::MarksChanged(const core::MarkList& marks) {
  summary_.Invalidate(marks);
  if (HasPicture()) summary_.Refresh(*canvas_);
  Forget();
  repaint();
}

void PictureArea::SetZoom(double zoom) {
  const double clamped = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (clamped != scale_.zoom) Forget();
  scale_.zoom = clamped;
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

QRect PictureArea::ViewOf(const core::ObjectBox& box) const {
  return ViewOf(QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)));
}

QRect PictureArea::ShownPart() const {
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return rect();
  return rect() & QRect(mapFromParent(QPoint(0, 0)), parent->size());
}

void PictureArea::paintEvent(QPaintEvent* event) {
  if (!HasPicture()) return;
  const QRect damaged = event->rect() & rect();
  if (!keptValid_ || !keptPart_.contains(damaged)) Draw(ShownPart() | damaged);
  QPainter painter(this);
  painter.drawImage(damaged.topLeft(), kept_, damaged.translated(-keptPart_.topLeft()));
  if (highlight_ != 0 && results_ != nullptr) PaintHighlight(painter, HighlightView());
  if (seedMarker_) DrawMarker(painter, *seedMarker_);
}

void PictureArea::Draw(QRect part) {
  // One path for every zoom, 1:1 included, so what is shown is what a click takes.
  kept_ = ScaledPart(*canvas_, summary_, scale_, part);
  keptPart_ = part;
  keptValid_ = true;
  badges_.clear();
  if (results_ == nullptr || !overlayShown_) return;
  QPainter painter(&kept_);
  painter.translate(-part.topLeft());
  DrawOverlay(painter, part);
}

void PictureArea::DrawOverlay(QPainter& painter, QRect part) {
  const QRect around =
      part.adjusted(-kBadgeRoomAround, -kBadgeRoomAround, kBadgeRoomAround, kBadgeRoomAround) &
      rect();
  // The picture pixels of that part, with a pixel to spare for rounding.
  const QPoint from = PictureAt(around.topLeft());
  const QPoint to = PictureAt(around.bottomRight());
  std::vector<std::uint32_t> objects =
      index_.ObjectsIn({from.x() - 1, from.y() - 1, to.x() + 2, to.y() + 2});
  painter.setFont(BadgeFont(font()));
  const auto toView = [this](const core::ObjectBox& box) { return ViewOf(box); };
  // Where objects lie closer than a badge is wide (millions of specks zoomed out) none
  // has room for one, and looking for it would take seconds.
  const double room = static_cast<double>(around.width()) * around.height();
  if (static_cast<double>(objects.size()) * kCrowdedArea <= room) {
    std::sort(objects.begin(), objects.end());
    badges_ = LayOutBadges(
        *results_, objects, toView, [this](std::size_t o) { return LabelOf(o); },
        painter.fontMetrics(), around, rect());
  }
  PaintGrainMarks(painter, *results_, objects, badges_, toView);
}

QString PictureArea::LabelOf(std::size_t object) const {
  QString label = QString::number(results_->MarkOf(object).number);
  const std::string reason = results_->ReasonOf(object);
  if (reason.empty()) return label;
  const QByteArray key(reason.data(), static_cast<qsizetype>(reason.size()));
  auto shown = reasons_.find(key);
  if (shown == reasons_.end()) shown = reasons_.insert(key, interface_text::ShownFromGbk(reason));
  return label + QLatin1Char(' ') + *shown;
}

QRect PictureArea::HighlightView() const {
  const std::size_t object = static_cast<std::size_t>(highlight_) - 1;
  if (highlight_ < 1 || object >= results_->ObjectCount()) return {};
  return ViewOf(results_->MarkOf(object).box);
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

void PictureArea::SetGrainOverlay(const GrainResults* results) {
  results_ = nullptr;
  highlight_ = 0;
  badges_.clear();
  index_.Clear();
  Forget();
  update();
  if (results == nullptr || !HasPicture()) return;
  index_.Build(*results, canvas_->Width(), canvas_->Height());
  results_ = results;
}

void PictureArea::SetOverlayShown(bool shown) {
  overlayShown_ = shown;
  Forget();
  update();
}

void PictureArea::SetHighlight(std::int32_t number) {
  if (results_ != nullptr && highlight_ != 0) update(HighlightBounds(HighlightView()));
  highlight_ = number;
  if (results_ != nullptr && highlight_ != 0) update(HighlightBounds(HighlightView()));
}
}  // namespace tessivar::platform::qt
