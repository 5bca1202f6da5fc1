// The status hints: every tick of the hint timer explains the control with the keyboard
// focus, or shows the banner; why a pick was refused stays instead while the pick waits.
#include <array>

#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {
namespace {

struct Hint {
  ControlId control;
  std::string_view text;
};

// Tested in this order; the first match wins. The colour names follow the echo
// bindings' order hi, mid, lo; the bindings decide which byte a field holds.
constexpr std::array<Hint, 17> kHints = {{
    {kSaveButton, texts::kHintSave},
    {kOpenFileButton, texts::kHintOpenFile},
    {kOpenPictureButton, texts::kHintOpenPicture},
    {kAboutButton, texts::kHintAbout},
    {kHelpButton, texts::kHintHelp},
    {kCloseButton, texts::kHintClose},
    {kBackgroundSettingButton, texts::kHintBackgroundSetting},
    {kChalkSettingButton, texts::kHintChalkSetting},
    {kStartStatisticsButton, texts::kHintStartStatistics},
    {kBackgroundHiEcho, texts::kHintBackgroundRed},
    {kBackgroundMidEcho, texts::kHintBackgroundGreen},
    {kBackgroundLoEcho, texts::kHintBackgroundBlue},
    {kChalkHiEcho, texts::kHintChalkRed},
    {kChalkMidEcho, texts::kHintChalkGreen},
    {kChalkLoEcho, texts::kHintChalkBlue},
    {kRefreshBackgroundButton, texts::kHintRefreshBackground},
    {kRefreshChalkButton, texts::kHintRefreshChalk},
}};

}  // namespace

void MainDialog::ShowBanner() {
  statusText = std::string(texts::kBanner);
  Push();
}

void MainDialog::OnTimer(int timerId) {
  if (timerId != kHintTimerId) return;
  if (pickNote_) {
    statusText = *pickNote_;
    Push();
    return;
  }
  const std::optional<ControlId> focus = platform_.FocusedControl();
  for (const Hint& hint : kHints) {
    if (focus == hint.control) {
      statusText = std::string(hint.text);
      // Writes every bound field, not only the status line.
      Push();
      return;
    }
  }
  ShowBanner();
}

}  // namespace tessivar::ui
