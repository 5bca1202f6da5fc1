// The main window: a modal Qt dialog built from a template, which turns button presses,
// clicks, timer ticks, the About entry and Esc or the close box into WindowEvents.
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/platform_services.h"
#include "platform/qt/control_factory.h"
#include "platform/window_events.h"

namespace tessivar::platform::qt {

class GrainTableWindow;
class PictureArea;
class PictureScroller;

class MainWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MainWindow(const DialogTemplate& layout, QWidget* parent = nullptr);

  // Where the events go; must be set before Run.
  void SetEvents(WindowEvents* events) { events_ = events; }
  // Lets the handlers initialise the window, shows it and runs it modally until a
  // handler ends it.
  DialogEnd Run();
  // Ends the modal loop without asking the handlers again.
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
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  struct MenuEntry {
    QString text;
    unsigned command = 0;
  };

  WindowEvents* events_ = nullptr;
  BuiltDialog built_;
  std::vector<MenuEntry> menuEntries_;
  std::map<int, QBasicTimer> timers_;
  GrainTableWindow* grainTable_ = nullptr;
};

}  // namespace tessivar::platform::qt
