#include "platform/qt/busy_input.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace tessivar::platform::qt {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

void BusyInput::Enter() {
  if (!busy_) {
    busy_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    // Over every window, whatever its own cursor and whether it is enabled: Qt gives a
    // disabled window no cursor of its own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // The pass does not return to the event loop: handle what is pending now (the filter
  // drops its input) so that the pointer request reaches the window system.
  QCoreApplication::processEvents();
}

void BusyInput::Leave() {
  if (!busy_) return;
  // Input that arrived during the pass is waiting in the queues: deliver it to the
  // filter, which drops it.
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(this);
  QGuiApplication::restoreOverrideCursor();
  busy_ = false;
}

bool BusyInput::eventFilter(QObject* watched, QEvent* event) {
  if (IsUserInput(event->type())) return true;
  if (window_ == nullptr) return false;
  // A tick of the hint timer or the close box would run a handler inside the pass. The
  // close box reaches the window system's window first, then the dialog.
  if (watched == window_ && event->type() == QEvent::Timer) return true;
  if ((watched == window_ || watched == window_->windowHandle()) &&
      event->type() == QEvent::Close) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tessivar::platform::qt
