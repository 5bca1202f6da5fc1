// The real main window on the offscreen platform, driven by the real handlers through
// a recorder of the events the window reports.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/qt/dialog_units.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform_services.h"
#include "tests/platform/modal_answers.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"

namespace tessivar::platform::qt::window_testing {

// Passes everything to the handlers but records commands and clicks; commands are
// passed on only when asked, so a test can press buttons whose handlers open boxes.
class RecordingEvents : public WindowEvents {
 public:
  explicit RecordingEvents(ui::MainDialog& inner) : inner_(inner) {}
  void OnInitDialog() override { inner_.OnInitDialog(); }
  void OnCommand(ControlId id) override {
    commands.push_back(id);
    if (forwardCommands) inner_.OnCommand(id);
  }
  ClickUse OnLeftButtonDown(core::PicturePoint point) override {
    clicks.push_back(point);
    return clickUse;
  }
  void OnTimer(int timerId) override { ticks.push_back(timerId); }
  void OnSystemCommand(unsigned command) override { inner_.OnSystemCommand(command); }
  void OnCancel() override {
    ++cancels;
    inner_.OnCancel();
  }

  bool forwardCommands = false;
  // What the recorded clicks are said to have been.
  ClickUse clickUse = ClickUse::kTaken;
  std::vector<ControlId> commands;
  std::vector<core::PicturePoint> clicks;
  std::vector<int> ticks;
  int cancels = 0;

 private:
  ui::MainDialog& inner_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetEvents(&events);
    events.OnInitDialog();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // An answer still waiting may hold a list that went with the test's body.
  void TearDown() override { answers.Cancel(); }

  QRect Pixels(const DialogRect& rect) const { return DialogRectToPixels(rect, base()); }
  DialogBaseUnits base() const { return window.Built().base; }
  QWidget* Control(ControlId id) const { return window.Control(id); }
  // The control's rectangle in the window's coordinates.
  QRect PlaceInWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  }

  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  ui::MainDialog dialog{services};
  RecordingEvents events{dialog};
  ModalAnswers answers;
};

}  // namespace tessivar::platform::qt::window_testing
