// What the window layer reports to the main window's handlers: commands, clicks on the
// window, timer ticks, system-menu commands and the request to cancel.
#pragma once

#include "core/seed_search.h"
#include "platform/dialog_template.h"

namespace tessivar::platform {

// What became of a press of the left button on the picture.
enum class ClickUse {
  // The handlers took it (a pick was armed, or the window is busy).
  kTaken,
  // Nothing was armed: the window may use the press to drag the view.
  kFree,
};

class WindowEvents {
 public:
  virtual ~WindowEvents();

  // After the controls exist and before the window is first shown.
  virtual void OnInitDialog() = 0;
  // A push button was pressed (also through Enter on the default button).
  virtual void OnCommand(ControlId id) = 0;
  // The left button went down over the window but not over a control that takes
  // clicks; `point` is in picture coordinates and may lie outside the picture.
  virtual ClickUse OnLeftButtonDown(core::PicturePoint point) = 0;
  virtual void OnTimer(int timerId) = 0;
  // An entry of the system menu (or its stand-in) was chosen.
  virtual void OnSystemCommand(unsigned command) = 0;
  // Esc or the window's close box.
  virtual void OnCancel() = 0;
};

}  // namespace tessivar::platform
