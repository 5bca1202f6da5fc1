/*
 * Turns a press, moves and a release into pans of the scroller, with End as the one place that
 * resets the state and gives the cursor back.
 */
#include "platform/qt/picture_drag.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/picture_scroller.h"

namespace tessivar::platform::qt {

void PictureDrag::Press(Qt::MouseButton button, QPoint at) {
  End();
  button_ = button;
  pressed_ = at;
  last_ = at;
}

bool PictureDrag::Move(QPoint at, Qt::MouseButtons buttons) {
  if (button_ == Qt::NoButton) return false;
  // A release that never came (it went to a box the press opened) ends the drag.
  if (!(buttons & button_)) {
    End();
    return false;
  }
  if (!moved_) {
    if ((at - pressed_).manhattanLength() < QApplication::startDragDistance()) return true;
    moved_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ClosedHandCursor));
  }
  // Measured from last_, which is still the press point on the first pan, so the distance spent
  // reaching the threshold is not lost.
  scroller_.PanBy(at - last_);
  last_ = at;
  return true;
}

bool PictureDrag::Release(Qt::MouseButton button) {
  if (button_ == Qt::NoButton || button != button_) return false;
  End();
  return true;
}

void PictureDrag::End() {
  // Override cursors stack, so one is popped only if Move pushed it.
  if (moved_) QGuiApplication::restoreOverrideCursor();
  moved_ = false;
  button_ = Qt::NoButton;
}

}  // namespace tessivar::platform::qt
