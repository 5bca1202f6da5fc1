// The picture area: draws the canvas the main window owns, takes its size, and lets
// every click through to the window. It sits in a scroll area so that a picture larger
// than the room the window has for it can still be seen and clicked whole.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QWidget>
#include <optional>

#include "core/picture_canvas.h"

namespace tessivar::platform::qt {

class PictureArea : public QWidget {
  Q_OBJECT

 public:
  explicit PictureArea(QWidget* parent = nullptr);

  // Shows `canvas` (not owned) and takes its size; an empty canvas keeps the size.
  void SetCanvas(const core::PictureCanvas* canvas);
  const core::PictureCanvas* Canvas() const { return canvas_; }
  // A ring drawn over the canvas (never into it) around a pixel the operator should
  // look at; with nothing, no ring.
  void SetSeedMarker(std::optional<QPoint> pixel);
  std::optional<QPoint> SeedMarker() const { return seedMarker_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const core::PictureCanvas* canvas_ = nullptr;
  std::optional<QPoint> seedMarker_;
};

// A frameless scroll area around a PictureArea, as big as the room it may fill.
class PictureScroller : public QScrollArea {
  Q_OBJECT

 public:
  explicit PictureScroller(QWidget* parent = nullptr);
  PictureArea* Area() const { return area_; }

 private:
  PictureArea* area_;
};

}  // namespace tessivar::platform::qt
