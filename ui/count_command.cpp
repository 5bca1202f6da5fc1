// Start statistics: the count over the picture as shown, and its result line, which a
// change of the settings clears.
#include "core/chalk_count.h"
#include "core/result_line.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

void MainDialog::ClearResult() {
  if (resultText.empty()) return;
  resultText.clear();
  Push();
}

void MainDialog::OnStartStatistics() {
  state_.pickMode = core::PickMode::kIdle;
  Disarm();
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
}

}  // namespace tessivar::ui
