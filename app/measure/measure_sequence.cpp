/*
 * Replays the window's steps on a loaded canvas, either for a picture with optional colour picks
 * or for the two colour words of an analysis file. Each run builds its own AnalysisState, draws
 * the grain and chalk outlines on the caller's canvas, then has the settings tested and the chalk
 * counted. A pass with failed marks ends the run before the count. Picks can also be checked
 * beforehand, without a canvas.
 */
#include "app/measure/measure_sequence.h"

#include "core/color_settings.h"
#include "core/outline_pass.h"

namespace tessivar::measure {
namespace {

using core::AnalysisState;
using core::PictureCanvas;

// The state right after Open picture has set the chalk thresholds.
AnalysisState PictureOpenedState() {
  AnalysisState state;
  core::ResetAnalysisState(state);
  state.chalk.hi = state.chalk.mid = state.chalk.lo = core::kPictureOpenChalkThreshold;
  return state;
}

bool PassFailed(const core::PassOutcome& outcome) {
  return outcome.failedMarks > 0;
}

// Start statistics: the settings test, then the count.
Measurement StartStatistics(AnalysisState& state, const PictureCanvas& canvas,
                            core::BandRunner* bands) {
  Measurement result;
  // Copied before the settings test, so a result that fails here still carries the words and
  // thresholds the report shows. A result from Failed() has only its reason.
  result.backgroundWord = state.background.color;
  result.chalkWord = state.chalk.color;
  result.background = state.background;
  result.chalk = state.chalk;
  state.pickMode = core::PickMode::kIdle;
  if (!core::SettingsValid(state.background, state.chalk, state.tolerance)) {
    result.failure = MeasureFailure::kSettingsInvalid;
    return result;
  }
  result.count = core::CountChalk(state, canvas, bands);
  if (!result.count) result.failure = MeasureFailure::kNoGrain;
  return result;
}

Measurement Failed(MeasureFailure failure) {
  Measurement result;
  result.failure = failure;
  return result;
}

}  // namespace

// Each pick is tested as it is applied: the background meets the opening chalk threshold, not the
// picked chalk, so it can be rejected even if the two picks together would pass. Without picks
// nothing is tested.
PickCheck CheckPicks(const Picks& picks) {
  AnalysisState state = PictureOpenedState();
  if (picks.background) {
    state.background = core::SplitBackground(*picks.background);
    if (!core::SettingsValid(state.background, state.chalk, state.tolerance)) {
      return PickCheck::kRejected;
    }
  }
  if (picks.chalk) {
    state.chalk = core::SplitChalk(*picks.chalk);
    if (!core::SettingsValid(state.background, state.chalk, state.tolerance)) {
      return PickCheck::kRejected;
    }
  }
  return PickCheck::kAccepted;
}

Measurement MeasurePicture(PictureCanvas& canvas, const Picks& picks, core::BandRunner* bands) {
  AnalysisState state;
  core::ResetAnalysisState(state);
  if (PassFailed(core::DrawGrainOutline(state, canvas, bands))) {
    return Failed(MeasureFailure::kMarkAllocationFailed);
  }
  state.chalk.hi = state.chalk.mid = state.chalk.lo = core::kPictureOpenChalkThreshold;
  if (PassFailed(core::DrawChalkOutline(state, canvas, bands))) {
    return Failed(MeasureFailure::kMarkAllocationFailed);
  }
  // Picks add passes on a canvas that already holds the opening outlines. With both picks four
  // passes run: grain, chalk, grain, chalk.
  if (picks.background) {
    state.background = core::SplitBackground(*picks.background);
    if (PassFailed(core::DrawGrainOutline(state, canvas, bands))) {
      return Failed(MeasureFailure::kMarkAllocationFailed);
    }
  }
  if (picks.chalk) {
    state.chalk = core::SplitChalk(*picks.chalk);
    if (PassFailed(core::DrawChalkOutline(state, canvas, bands))) {
      return Failed(MeasureFailure::kMarkAllocationFailed);
    }
  }
  return StartStatistics(state, canvas, bands);
}

Measurement MeasureAnalysisRecord(PictureCanvas& canvas, core::ColorWord backgroundWord,
                                  core::ColorWord chalkWord, core::BandRunner* bands) {
  AnalysisState state;
  core::ResetAnalysisState(state);
  state.background = core::SplitBackground(backgroundWord);
  state.chalk = core::SplitChalk(chalkWord);
  // The chalk pass is skipped once the grain pass has failed.
  if (PassFailed(core::DrawGrainOutline(state, canvas, bands)) ||
      PassFailed(core::DrawChalkOutline(state, canvas, bands))) {
    return Failed(MeasureFailure::kMarkAllocationFailed);
  }
  return StartStatistics(state, canvas, bands);
}

}  // namespace tessivar::measure
