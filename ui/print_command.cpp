// Print: the report of what the window shows. The result line and the figures go in only
// while the window still shows the count that made them; otherwise the report says that
// no count was made, rather than printing a stale or empty result.
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

MainDialog::ShownCount MainDialog::WhatIsShown() const {
  return {resultText, state_.background,        state_.chalk,
          imagePath,  state_.grainMarks.Size(), state_.chalkMarks.Size()};
}

void MainDialog::OnPrint() {
  // The report names its sample: the details are asked for first, and a cancelled box
  // prints nothing.
  if (!AskSampleDetails()) return;
  platform::PrintRequest request;
  request.details = sampleDetails_;
  request.picturePath = imagePath;
  // Open picture points the save name at the picture; Open file and Save at the file.
  if (analysisPath != imagePath) request.analysisPath = analysisPath;
  request.background = state_.background.color;
  request.chalk = state_.chalk.color;
  request.chalkThresholds = state_.chalk;
  request.canvas = &canvas_;
  request.dotsPerInch = loadedDotsPerInch_;
  request.counted = countShown_.has_value() && *countShown_ == WhatIsShown();
  // The figures of that count, made on the picture as loaded, so they owe nothing to the
  // marks on screen; without the memory for them the report goes without. The window
  // keeps no labels, so the report's outlines have them made again, with the same
  // objects, where the memory can be had.
  std::optional<core::GrainAnalysis> labelled;
  if (request.counted) {
    request.resultLine = resultText;
    if (grains_ && grains_->labels.empty()) {
      EnterBusy();
      labelled = GrainAnalysisOfPicture(core::LabelPixels::kYes);
      LeaveBusy();
    }
    if (grains_) request.grains = labelled ? &*labelled : &*grains_;
    request.loadedPicture = &loadedPicture_;
  }
  if (platform_.PrintReport(request) == platform::PrintOutcome::kFailed) {
    platform_.ShowMessage(texts::kMsgPrintFailed);
  }
}

}  // namespace tessivar::ui
