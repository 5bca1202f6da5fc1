/*
 * Resets the caller's record field by field, because assigning a fresh one would also put the
 * tolerance back to kTolerance.
 */
#include "core/analysis_state.h"

namespace tessivar::core {

void ResetAnalysisState(AnalysisState& state) {
  state.busy = false;
  state.background = kResetBackground;
  state.chalk = kResetChalk;
  state.pickMode = PickMode::kIdle;
  state.grainMarks.Clear();
  state.chalkMarks.Clear();
  state.grainOutlineShown = false;
  state.chalkOutlineShown = false;
}

}  // namespace tessivar::core
