// The two outline passes: cyan marks on the inner edge of the grains, white marks on the
// inner edge of the chalky regions. Each pass first removes its own earlier marks.
#pragma once

#include "core/analysis_state.h"
#include "core/outline_scan.h"

namespace tessivar::core {

// Restores and empties `grainMarks`, marks the grain edges cyan, sets
// `grainOutlineShown`. Does not test the settings.
PassOutcome DrawGrainOutline(AnalysisState& state, PictureCanvas& canvas);

// Restores and empties `chalkMarks`, marks the chalk edges white, sets
// `chalkOutlineShown`. Does not test the settings.
PassOutcome DrawChalkOutline(AnalysisState& state, PictureCanvas& canvas);

}  // namespace tessivar::core
