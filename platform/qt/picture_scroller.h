// A frameless scroll area around a PictureArea, which owns the view: the zoom (fit, 1:1,
// in and out, Ctrl + wheel about the pointer), where the picture lies in the room (the
// scroll bars, the keys, a drag, bringing a pixel or an object into view), and fit
// following the room as the window is resized. A zoomed picture smaller than the room
// may lie anywhere in it, so zooming about the pointer keeps the picture point under it
// at every zoom. Only the view changes; the canvas is never touched.
#pragma once

#include <QAbstractScrollArea>
#include <optional>

#include "core/picture_canvas.h"

namespace tessivar::platform::qt {

class PictureArea;

class PictureScroller : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PictureScroller(QWidget* parent = nullptr);
  PictureArea* Area() const { return area_; }

  // Shows a new picture: fitted when it is larger than the room, at 1:1 otherwise, and
  // with its top left in the room's.
  void ShowNewCanvas(const core::PictureCanvas* canvas);

  double Zoom() const;
  // The zoom at which the whole picture fits the room.
  double FitZoom() const;
  // Zooms so that the picture point under `anchor` (viewport coordinates) stays where
  // it is, as far as the picture can lie there. Without one, about the viewport's
  // centre, with a picture smaller than the room at its top left.
  void SetZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
  void ZoomIn();
  void ZoomOut();
  // Fits the picture to the room, and keeps it fitted as the room changes.
  void Fit();
  void ActualSize() { SetZoom(1.0); }

  // The area point shown at the viewport's top left: the scroll position where the
  // zoomed picture is larger than the room, negative where it is smaller and lies inside.
  QPoint Origin() const { return origin_; }
  // Moves the view so that area point `origin` is at the viewport's top left, as far as
  // the picture allows: a picture larger than the room fills it, a smaller one lies
  // whole in it; a view zoomed beyond that about the pointer goes no farther out.
  void SetOrigin(QPoint origin);
  // Drags the picture by `delta` screen pixels (its points follow the pointer).
  void PanBy(QPoint delta) { SetOrigin(origin_ - delta); }

  // Scrolls so that picture pixel `pixel` is in view; returns the area point whose click
  // takes it.
  QPoint BringPixelIntoView(QPoint pixel);
  // Scrolls so that picture rectangle `rect` is in view, centred when it fits.
  void BringIntoView(const QRect& rect);
  // The keys of keyboard scrolling: arrows, Page Up and Down, Home and End. False for any
  // other key.
  bool ScrollByKey(int key);

 signals:
  void ZoomChanged(double zoom);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Zooms without touching whether the view is fitted.
  void ApplyZoom(double zoom, QPoint anchor);
  // The scroll bars as the area's size and the origin say; moves the area.
  void UpdateScrollBars();
  // Scrolls just enough that the area rectangle `view` (with `margin` around it, as
  // far as the room allows) is in sight.
  void EnsureVisible(const QRect& view, QPoint margin);

  PictureArea* area_;
  QPoint origin_;
  bool fitted_ = false;
  bool settingBars_ = false;
};

}  // namespace tessivar::platform::qt
