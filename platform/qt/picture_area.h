// The picture area: draws the canvas the main window owns at a zoom, with what the
// window shows over it (the seed ring, the grain marks), and lets every click through to
// the window. It sits in a PictureScroller, so a picture larger than the room the
// window has for it can still be seen and clicked whole.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/picture_canvas.h"
#include "platform/grain_view.h"
#include "platform/qt/view_scale.h"

namespace tessivar::platform::qt {

class PictureArea : public QWidget {
  Q_OBJECT

 public:
  explicit PictureArea(QWidget* parent = nullptr);

  // Shows `canvas` (not owned) and takes its size at the zoom; an empty canvas keeps the
  // size.
  void SetCanvas(const core::PictureCanvas* canvas);
  const core::PictureCanvas* Canvas() const { return canvas_; }
  bool HasPicture() const {
    return canvas_ != nullptr && canvas_->Width() > 0 && canvas_->Height() > 0;
  }

  // Screen pixels per picture pixel; the area takes the zoomed picture's size.
  void SetZoom(double zoom);
  ViewScale Scale() const { return scale_; }
  // The picture pixel a click at `view` (area coordinates) takes; outside the picture
  // when the click missed it.
  QPoint PictureAt(QPoint view) const;
  // The area point whose click takes picture pixel `picture`.
  QPoint ViewOf(QPoint picture) const;
  // The area rectangle that shows picture rectangle `picture`.
  QRect ViewOf(const QRect& picture) const;

  // A ring drawn over the canvas (never into it) around a pixel the operator should
  // look at; with nothing, no ring.
  void SetSeedMarker(std::optional<QPoint> pixel);
  std::optional<QPoint> SeedMarker() const { return seedMarker_; }

  // Grain marks drawn over the canvas, never into it; empty for none.
  void SetGrainOverlay(std::vector<GrainOverlayItem> items);
  const std::vector<GrainOverlayItem>& GrainOverlay() const { return overlay_; }
  void SetOverlayShown(bool shown);
  bool OverlayShown() const { return overlayShown_; }
  // The object drawn highlighted, by number; 0 for none.
  void SetHighlight(std::int32_t number);
  std::int32_t Highlight() const { return highlight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect MarkerBounds(QPoint pixel) const;
  void DrawMarker(QPainter& painter, QPoint pixel) const;
  void FitToPicture();

  const core::PictureCanvas* canvas_ = nullptr;
  ViewScale scale_;
  std::optional<QPoint> seedMarker_;
  std::vector<GrainOverlayItem> overlay_;
  bool overlayShown_ = true;
  std::int32_t highlight_ = 0;
};

}  // namespace tessivar::platform::qt
