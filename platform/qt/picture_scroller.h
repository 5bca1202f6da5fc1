// A frameless scroll area around a PictureArea, as big as the room it may fill, which
// owns the view: the zoom (fit, 1:1, in and out, Ctrl + wheel) and the scroll position
// (the keys, bringing a pixel or an object into view). Only the view changes; the canvas
// is never touched.
#pragma once

#include <QScrollArea>
#include <optional>

#include "core/picture_canvas.h"

namespace tessivar::platform::qt {

class PictureArea;

class PictureScroller : public QScrollArea {
  Q_OBJECT

 public:
  explicit PictureScroller(QWidget* parent = nullptr);
  PictureArea* Area() const { return area_; }

  // Shows a new picture: fitted when it is larger than the room, at 1:1 otherwise, and
  // scrolled to its top left.
  void ShowNewCanvas(const core::PictureCanvas* canvas);

  double Zoom() const;
  // The zoom at which the whole picture fits the room.
  double FitZoom() const;
  // Zooms so that the picture point under `anchor` (viewport coordinates; the viewport's
  // centre when absent) stays where it is.
  void SetZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
  void ZoomIn();
  void ZoomOut();
  void Fit() { SetZoom(FitZoom()); }
  void ActualSize() { SetZoom(1.0); }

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

 private:
  PictureArea* area_;
};

}  // namespace tessivar::platform::qt
