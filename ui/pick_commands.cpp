// Background setting and Chalk setting: arming a pick, pointing at a seed pixel, and the
// click on the picture that takes the picture's own colour under the pointer's hot spot,
// beneath any mark.
#include "core/color_settings.h"
#include "core/seed_search.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

void MainDialog::PointAtSeed(core::SeedKind kind) {
  // Searched beneath the marks: a white chalk outline would otherwise be the first
  // bright pixel, and a click there would pick the mark's colour.
  const core::SeedPixel seed = core::FindSeedPixel(loadedPicture_, kind);
  if (platform_.MovePointerTo(seed.point)) {
    Disarm();
    return;
  }
  // The pick itself still takes whatever pixel the operator clicks.
  platform_.ShowSeedMarker(seed.point);
  seedMarkerShown_ = true;
}

void MainDialog::Disarm() {
  if (!seedMarkerShown_) return;
  platform_.ShowSeedMarker(std::nullopt);
  seedMarkerShown_ = false;
}

void MainDialog::OnBackgroundSetting() {
  statusText = std::string(texts::kStatusBackgroundSetting);
  Push();
  platform_.SetCursorShape(platform::CursorShape::kBackgroundPick);
  PointAtSeed(core::SeedKind::kBackground);
  state_.pickMode = core::PickMode::kBackgroundArmed;
}

void MainDialog::OnChalkSetting() {
  platform_.SetCursorShape(platform::CursorShape::kChalkPick);
  statusText = std::string(texts::kStatusChalkSetting);
  Push();
  PointAtSeed(core::SeedKind::kChalk);
  state_.pickMode = core::PickMode::kChalkArmed;
}

void MainDialog::OnLeftButtonDown(core::PicturePoint point) {
  if (state_.busy) return;
  // The picture's top row and left column do not count; its bottom row and right
  // column do.
  if (point.x <= 0 || point.x >= canvas_.Width() || point.y <= 0 || point.y >= canvas_.Height()) {
    return;
  }
  bool accepted = false;
  switch (state_.pickMode) {
    case core::PickMode::kBackgroundArmed:
      accepted = PickBackground(point);
      break;
    case core::PickMode::kChalkArmed:
      accepted = PickChalk(point);
      break;
    case core::PickMode::kIdle:
      break;
  }
  if (accepted) Push();
}

bool MainDialog::PickBackground(core::PicturePoint point) {
  const core::BackgroundSetting setting = state_.background;
  const std::uint32_t wordEcho = backgroundWordEcho;
  const ComponentEcho echo = backgroundEcho;
  state_.pickMode = core::PickMode::kIdle;
  state_.background = core::SplitBackground(loadedPicture_.Get(point.x, point.y));
  ShowBackground();
  if (!SettingsValid()) {
    platform_.ShowMessage(texts::kMsgPickRejected);
    state_.background = setting;
    backgroundWordEcho = wordEcho;
    backgroundEcho = echo;
    Push();
    state_.pickMode = core::PickMode::kBackgroundArmed;
    return false;
  }
  Disarm();
  ClearResult();
  backgroundWordEcho = state_.background.color;
  FillSwatch(kBackgroundSwatch, state_.background.color);
  platform_.EnableWindow(false);
  RunOutlinePass(Outline::kGrain);
  platform_.EnableWindow(true);
  return true;
}

bool MainDialog::PickChalk(core::PicturePoint point) {
  const core::ChalkSetting setting = state_.chalk;
  const std::uint32_t wordEcho = chalkWordEcho;
  const ComponentEcho echo = chalkEcho;
  state_.pickMode = core::PickMode::kIdle;
  state_.chalk = core::SplitChalk(loadedPicture_.Get(point.x, point.y));
  ShowChalk();
  if (!SettingsValid()) {
    platform_.ShowMessage(texts::kMsgPickRejected);
    state_.chalk = setting;
    chalkWordEcho = wordEcho;
    chalkEcho = echo;
    Push();
    state_.pickMode = core::PickMode::kChalkArmed;
    return false;
  }
  Disarm();
  ClearResult();
  FillSwatch(kChalkSwatch, state_.chalk.color);
  chalkWordEcho = state_.chalk.color;
  RunOutlinePass(Outline::kChalk);
  return true;
}

}  // namespace tessivar::ui
