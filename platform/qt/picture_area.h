// The picture area: draws the canvas the main window owns at a zoom, with what the
// window shows over it (the seed ring, the grain marks), and lets every click through to
// the window. It sits in a PictureScroller, so a picture larger than the room the window
// has for it can still be seen and clicked whole. What it last drew of the picture and
// the marks is kept, so a repaint where neither changed (the window disabled around a
// pass, a dialog closed over it) draws the kept image again and reads no pixel.
#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/mark_list.h"
#include "core/picture_canvas.h"
#include "platform/grain_view.h"
#include "platform/qt/badge_layout.h"
#include "platform/qt/block_summary.h"
#include "platform/qt/overlay_index.h"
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
  // Any pixel of the canvas may have changed: the area looks at it again and repaints now.
  void CanvasChanged();
  // The pixels `marks` names are about to change.
  void MarksWillChange(const core::MarkList& marks);
  // The pixels `marks` names changed (and those named before): repaints now.
  void MarksChanged(const core::MarkList& marks);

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
  QRect ViewOf(const core::ObjectBox& box) const;

  // A ring drawn over the canvas (never into it) around a pixel the operator should
  // look at; with nothing, no ring.
  void SetSeedMarker(std::optional<QPoint> pixel);
  std::optional<QPoint> SeedMarker() const { return seedMarker_; }

  // Grain marks drawn over the canvas, never into it, from `results` (not owned; it
  // outlives the overlay until the next call); nothing for none. Throws std::bad_alloc
  // when the memory for the overlay's index cannot be had.
  void SetGrainOverlay(const GrainResults* results);
  const GrainResults* GrainOverlay() const { return results_; }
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
  // The part of the area its parent shows.
  QRect ShownPart() const;
  // Draws the picture and the marks of `part` into the kept image.
  void Draw(QRect part);
  void DrawOverlay(QPainter& painter, QRect part);
  QString LabelOf(std::size_t object) const;
  // What was drawn no longer holds.
  void Forget() { keptValid_ = false; }
  QRect HighlightView() const;

  const core::PictureCanvas* canvas_ = nullptr;
  ViewScale scale_;
  BlockSummary summary_;
  QImage kept_;
  QRect keptPart_;
  bool keptValid_ = false;
  std::optional<QPoint> seedMarker_;
  const GrainResults* results_ = nullptr;
  OverlayIndex index_;
  std::vector<Badge> badges_;
  mutable QHash<QByteArray, QString> reasons_;
  bool overlayShown_ = true;
  std::int32_t highlight_ = 0;
};

}  // namespace tessivar::platform::qt
