// The main window: a modal Qt dialog built from a template, which turns button presses,
// clicks, timer ticks, the About entry and Esc or the close box into WindowEvents. It
// may be resized and maximised: the controls keep their template places (the status
// line its distance to the bottom), the picture takes the rest, and the size is
// remembered for the next start. A drag on the picture moves the view.
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/platform_services.h"
#include "platform/qt/control_factory.h"
#include "platform/window_events.h"

namespace tessivar::platform::qt {

class GrainTableWindow;
class PictureArea;
class PictureDrag;
class PictureScroller;

class MainWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MainWindow(const DialogTemplate& layout, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Where the events go; must be set before Run.
  void SetEvents(WindowEvents* events) { events_ = events; }
  // Takes the size remembered from the last run, lets the handlers initialise the
  // window, shows it and runs it modally until a handler ends it.
  DialogEnd Run();
  // Ends the modal loop without asking the handlers again; the size is remembered.
  void End(DialogEnd how);

  QWidget* Control(ControlId id) const;
  const BuiltDialog& Built() const { return built_; }
  PictureArea* Picture() const;
  PictureScroller* Scroller() const { return built_.pictureScroller; }
  GrainTableWindow* GrainTable() const { return grainTable_; }

  void AddMenuEntry(const QString& text, unsigned command);
  void StartTimer(int timerId, int periodMs);
  void StopTimer(int timerId);
  bool TimerRunning(int timerId) const;

  // Esc and the close box reach the handlers as a cancel request.
  void reject() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  struct MenuEntry {
    QString text;
    unsigned command = 0;
  };

  // Places the controls that follow the bottom, the picture and a docked grain table
  // for the window's size.
  void LayOut();
  // True when the press at `inWindow` lies in the part of the window that shows the
  // picture.
  bool OverPicture(QPoint inWindow) const;

  WindowEvents* events_ = nullptr;
  BuiltDialog built_;
  std::vector<MenuEntry> menuEntries_;
  std::map<int, QBasicTimer> timers_;
  GrainTableWindow* grainTable_ = nullptr;
  std::unique_ptr<PictureDrag> drag_;
};

}  // namespace tessivar::platform::qt
