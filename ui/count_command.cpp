// Start statistics: the count over the picture as shown and its result line, then the
// grain results beside it; a change of the settings clears both.
#include "core/chalk_count.h"
#include "core/result_line.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

void MainDialog::ClearResult() {
  ClearGrainResults();
  countUnsaved_ = false;
  if (resultText.empty()) return;
  resultText.clear();
  Push();
}

void MainDialog::OnStartStatistics() {
  state_.pickMode = core::PickMode::kIdle;
  Disarm();
  ClearGrainResults();
  // The line shown so far gives way to the waiting text.
  countUnsaved_ = false;
  statusText = std::string(texts::kStatusCount);
  resultText = std::string(texts::kResultCounting);
  Push();
  if (!SettingsValid()) {
    // The result field keeps the waiting text.
    platform_.ShowMessage(texts::kMsgCountSettingsInvalid);
    return;
  }
  (void)Pull();
  state_.background.color = backgroundWordEcho;
  state_.chalk.color = chalkWordEcho;
  EnterBusy();
  const std::optional<core::ChalkCount> count = core::CountChalk(state_, canvas_);
  LeaveBusy();
  if (!count) {
    platform_.ShowMessage(texts::kMsgNoGrain);
    return;
  }
  resultText = core::ResultLine(*count);
  Push();
  countShown_ = WhatIsShown();
  countUnsaved_ = true;
  // Beside the specified line, on the picture as loaded with the same settings.
  EnterBusy();
  AnalyseGrains();
  if (grains_) countOfGrains_ = count;
  LeaveBusy();
}

}  // namespace tessivar::ui
