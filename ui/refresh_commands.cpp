// Refresh background setting and Refresh chalk setting: compose a colour from its
// components, test the pair of settings and redraw that outline.
#include "core/color_settings.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

void MainDialog::OnRefreshBackground() {
  statusText = std::string(texts::kStatusRefreshBackground);
  Push();
  const SettingsSnapshot before = Settings();
  (void)Pull();
  // The echoes hold bytes, so they fit the signed components.
  state_.background.hi = static_cast<std::int32_t>(backgroundEcho.hi);
  state_.background.mid = static_cast<std::int32_t>(backgroundEcho.mid);
  state_.background.lo = static_cast<std::int32_t>(backgroundEcho.lo);
  core::ComposeBackground(state_.background);
  ShowBackground();
  if (Settings() != before) ClearResult();
  if (!SettingsValid()) {
    platform_.ShowMessage(texts::kMsgRefreshBackgroundInvalid);
    return;
  }
  FillSwatch(kBackgroundSwatch, state_.background.color);
  RestoreOutline(Outline::kGrain);
  platform_.EnableWindow(false);
  RunOutlinePass(Outline::kGrain);
  platform_.EnableWindow(true);
  backgroundWordEcho = state_.background.color;
  Push();
}

void MainDialog::OnRefreshChalk() {
  statusText = std::string(texts::kStatusRefreshChalk);
  Push();
  const SettingsSnapshot before = Settings();
  // From the thresholds in force: right after Open picture the word turns from white
  // into 0x009F9F9F.
  core::ComposeChalk(state_.chalk);
  ShowChalk();
  if (Settings() != before) ClearResult();
  if (!SettingsValid()) {
    platform_.ShowMessage(texts::kMsgRefreshChalkInvalid);
    return;
  }
  FillSwatch(kChalkSwatch, state_.chalk.color);
  chalkWordEcho = state_.chalk.color;
  RestoreOutline(Outline::kChalk);
  RunOutlinePass(Outline::kChalk);
  Push();
}

}  // namespace tessivar::ui
