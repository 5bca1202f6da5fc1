// Dragging the picture by hand: with the middle button always, with the left button
// when the handlers left the press free (no pick armed). The picture follows the pointer
// once it has moved past the drag distance, with the closed hand shown meanwhile.
#pragma once

#include <QPoint>
#include <Qt>

namespace tessivar::platform::qt {

class PictureScroller;

class PictureDrag {
 public:
  explicit PictureDrag(PictureScroller& scroller) : scroller_(scroller) {}
  PictureDrag(const PictureDrag&) = delete;
  PictureDrag& operator=(const PictureDrag&) = delete;
  ~PictureDrag() { End(); }

  // A press of `button` at `at` (global coordinates) over the picture may start a drag.
  void Press(Qt::MouseButton button, QPoint at);
  // The pointer moved to `at` with `buttons` held; false when no drag is under way.
  bool Move(QPoint at, Qt::MouseButtons buttons);
  // A release of `button`; false when it ended no drag.
  bool Release(Qt::MouseButton button);

 private:
  void End();

  PictureScroller& scroller_;
  Qt::MouseButton button_ = Qt::NoButton;
  QPoint last_;
  QPoint pressed_;
  bool moved_ = false;
};

}  // namespace tessivar::platform::qt
