// The two outline passes: cyan marks on the inner edge of the grains, white marks on the
// inner edge of the chalky regions. Each pass first removes its own earlier marks.
#pragma once

#include "core/analysis_state.h"
#include "core/outline_scan.h"

namespace tessivar::core {

// Restores and empties `grainMarks`, marks the grain edges cyan, sets
// `grainOutlineShown`. Does not test the settings. With `bands`, the pixels are
// classified in bands of rows on the threads it lends; the marks are the same.
PassOutcome DrawGrainOutline(AnalysisState& state, PictureCanvas& canvas,
                             BandRunner* bands = nullptr);

// Restores and empties `chalkMarks`, marks the chalk edges white, sets
// `chalkOutlineShown`. Does not test the settings; `bands` as above.
PassOutcome DrawChalkOutline(AnalysisState& state, PictureCanvas& canvas,
                             BandRunner* bands = nullptr);

}  // namespace tessivar::core
