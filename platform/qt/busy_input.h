// The window's busy state on Qt: while a pass or the count runs, the wait pointer shows
// over the whole window, disabled or not, and input that arrives is dropped, never
// handled inside the pass nor after it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tessivar::platform::qt {

class BusyInput : public QObject {
  Q_OBJECT

 public:
  // `window` is the main window, whose timer ticks and close requests wait too.
  explicit BusyInput(QWidget* window) : window_(window) {}

  // Shows the wait pointer and from now on drops input; what is pending is handled now,
  // without its input, so the pointer reaches the screen before the pass starts.
  void Enter();
  // Drops the input that came while busy, then takes input again and drops the wait
  // pointer. Nothing when not busy.
  void Leave();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  bool busy_ = false;
};

}  // namespace tessivar::platform::qt
