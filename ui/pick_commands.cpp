// Background setting and Chalk setting: arming a pick, pointing at a seed pixel a click
// can take at the zoom in force, and the click on the picture that takes the picture's
// own colour under the pointer's hot spot, beneath any mark.
#include <string>
#include <string_view>

#include "core/color_settings.h"
#include "core/seed_search.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

// "red,green,blue".
std::string ColourText(core::ColorWord colour) {
  return std::to_string(core::Lo(colour)) + ',' + std::to_string(core::Mid(colour)) + ',' +
         std::to_string(core::Hi(colour));
}

// `pattern` with %1 and %2 replaced; GBK's second bytes never are '%'.
std::string Filled(std::string_view pattern, const std::string& first, const std::string& second) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() &&
        (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[++i] == '1' ? first : second;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

void MainDialog::PointAtSeed(core::SeedKind kind) {
  // Searched beneath the marks: a white chalk outline would otherwise be the first
  // bright pixel, and a click there would pick the mark's colour. Only pixels a click
  // can take at the zoom in force are searched: zoomed out, the pointer's screen pixel
  // takes the pixel under its centre, which may not pass where its neighbour does.
  const core::SeedPixel seed =
      core::FindSeedPixel(loadedPicture_, kind, platform_.ClickablePixelsAtZoom());
  if (platform_.MovePointerTo(seed.point)) {
    Disarm();
    return;
  }
  // The pick itself still takes whatever pixel the operator clicks.
  platform_.ShowSeedMarker(seed.point);
  seedMarkerShown_ = true;
}

void MainDialog::Disarm() {
  pickNote_.reset();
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

platform::ClickUse MainDialog::OnLeftButtonDown(core::PicturePoint point) {
  if (state_.busy) return platform::ClickUse::kTaken;
  if (state_.pickMode == core::PickMode::kIdle) return platform::ClickUse::kFree;
  // The picture's top row and left column do not count; its bottom row and right
  // column do.
  if (point.x <= 0 || point.x >= canvas_.Width() || point.y <= 0 || point.y >= canvas_.Height()) {
    return platform::ClickUse::kTaken;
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
  return platform::ClickUse::kTaken;
}

void MainDialog::NoteRefusedPick(core::SeedKind kind, core::ColorWord taken) {
  const bool backgroundWrong = core::FaultOf(state_.background, state_.chalk, state_.tolerance) ==
                               core::SettingsFault::kBackgroundTooBright;
  const std::string colour = ColourText(taken);
  std::string note;
  if (kind == core::SeedKind::kBackground) {
    note = backgroundWrong
               ? Filled(texts::kNoteBackgroundTooBright, colour, {})
               : Filled(texts::kNoteBackgroundNearChalk, colour, ColourText(state_.chalk.color));
  } else {
    note = Filled(
        backgroundWrong ? texts::kNoteChalkBackgroundTooBright : texts::kNoteChalkNearBackground,
        colour, ColourText(state_.background.color));
  }
  statusText = note;
  pickNote_ = std::move(note);
  Push();
}

bool MainDialog::PickBackground(core::PicturePoint point) {
  const core::BackgroundSetting setting = state_.background;
  const std::uint32_t wordEcho = backgroundWordEcho;
  const ComponentEcho echo = backgroundEcho;
  state_.pickMode = core::PickMode::kIdle;
  state_.background = core::SplitBackground(loadedPicture_.Get(point.x, point.y));
  ShowBackground();
  if (!SettingsValid()) {
    NoteRefusedPick(core::SeedKind::kBackground, state_.background.color);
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
    NoteRefusedPick(core::SeedKind::kChalk, state_.chalk.color);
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
