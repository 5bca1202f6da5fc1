// Open picture and what every new picture starts from: the reset of the analysis, the
// default outlines and the hint timer.
#include <algorithm>
#include <cassert>
#include <optional>

#include "core/color_settings.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {
namespace {

using platform::FileDialogFlags;

// Only an existing picture can be chosen; the overwrite prompt never asks in an open
// dialog.
constexpr FileDialogFlags kOpenPictureFlags =
    FileDialogFlags::kFileMustExist | FileDialogFlags::kPathMustExist |
    FileDialogFlags::kHideReadOnly | FileDialogFlags::kOverwritePrompt;

}  // namespace

void MainDialog::ResetAnalysis() {
  // The pointer's shape is left as it is. The lists are emptied without restoring, so
  // the buffer goes back to the picture as loaded: marks no list records would be
  // counted and picked as if they were the picture.
  core::ResetAnalysisState(state_);
  RestoreLoadedPicture();
  ClearGrainResults();
  // A line shown after this is the file's or the waiting text, never that count's, even
  // where it reads the same; nor is it a count to save before closing.
  countShown_.reset();
  countUnsaved_ = false;
  backgroundWordEcho = core::kResetBackground.color;
  backgroundEcho = {0, 0, 0};
  chalkWordEcho = core::kResetChalk.color;
  chalkEcho = {255, 255, 255};
  Disarm();
  Push();
}

void MainDialog::RestoreLoadedPicture() {
  if (!canvasMarked_) return;
  std::ranges::copy(loadedPicture_.Pixels(), canvas_.Pixels().begin());
  canvasMarked_ = false;
  platform_.CanvasChanged();
}

void MainDialog::RestartHintTimer() {
  platform_.StopTimer(kHintTimerId);
  platform_.StartTimer(kHintTimerId, kHintTimerPeriodMs);
}

bool MainDialog::LoadAndShowPicture(const std::string& path) {
  // Both callers have just reset, so the display buffer holds the picture as loaded:
  // the copy beside it gives its memory to the new picture, and a window never holds
  // more than two buffers (the old picture and the new) while a picture loads.
  assert(!canvasMarked_);
  platform::PictureLoadResult load = platform_.LoadPicture(path, loadedPicture_.TakePixels());
  if (!load.canvas) {
    // The old picture stays, with its copy made again from the display buffer.
    loadedPicture_ = core::PictureCanvas::CopyOf(canvas_).value_or(core::PictureCanvas());
    platform_.ShowMessage(std::string(texts::kMsgCannotLoadPicture) + platform_.GbkFromUtf8(path));
    return false;
  }
  loadedDotsPerInch_ = load.dotsPerInch;
  std::vector<core::ColorWord> previous = canvas_.TakePixels();
  canvas_ = std::move(*load.canvas);
  // The display buffer gets the marks; the picture as loaded stays beside it, made in
  // the old display buffer's memory.
  std::optional<core::PictureCanvas> loaded =
      core::PictureCanvas::CopyOf(canvas_, std::move(previous));
  if (!loaded) {
    canvas_ = core::PictureCanvas();
    loadedPicture_ = core::PictureCanvas();
    ShowPicture();
    platform_.ShowMessage(std::string(texts::kMsgCannotLoadPicture) + platform_.GbkFromUtf8(path));
    return false;
  }
  loadedPicture_ = std::move(*loaded);
  ShowPicture();
  return true;
}

void MainDialog::ShowPicture() {
  // The picture area takes the new picture's size; the view's controls need a picture.
  platform_.ShowCanvas(canvas_);
  const bool shown = canvas_.Width() > 0 && canvas_.Height() > 0;
  platform_.EnableControl(kZoomBar, shown);
  platform_.EnableControl(kOverlaySwitch, shown);
}

void MainDialog::BeginOpenPicture() {
  ResetAnalysis();
  statusText = std::string(texts::kStatusOpenPicture);
  Push();
}

void MainDialog::OnOpenPicture() {
  BeginOpenPicture();
  const std::optional<platform::FileChoice> choice = platform_.ShowFileDialog(
      {platform::FileDialogKind::kOpen, imagePath, texts::kFilterPicture, kOpenPictureFlags});
  if (!choice) return;
  OpenChosenPicture(choice->path);
}

void MainDialog::OpenChosenPicture(const std::string& path) {
  EnableGroup(true);
  // A new picture is a new sample.
  sampleDetails_ = {};
  platform_.EnableControl(kSampleDetailsButton, true);
  imagePath = path;
  analysisPath = imagePath;
  if (!LoadAndShowPicture(imagePath)) return;
  Push();
  ResetAnalysis();
  resultText.clear();
  Push();
  RunOutlinePass(Outline::kGrain);
  FillSwatch(kBackgroundSwatch, state_.background.color);
  FillSwatch(kChalkSwatch, state_.chalk.color);
  // Only the thresholds change: the chalk word stays white, and so does its echo.
  state_.chalk.hi = state_.chalk.mid = state_.chalk.lo = core::kPictureOpenChalkThreshold;
  chalkEcho = {core::kPictureOpenChalkThreshold, core::kPictureOpenChalkThreshold,
               core::kPictureOpenChalkThreshold};
  Push();
  if (!SettingsValid()) return;
  FillSwatch(kChalkSwatch, state_.chalk.color);
  RunOutlinePass(Outline::kChalk);
  Push();
  RestartHintTimer();
}

}  // namespace tessivar::ui
