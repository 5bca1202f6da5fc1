// The window's command sequences replayed without a window: Open picture with optional
// accepted background and chalk picks, or Open file, each followed by Start statistics.
// Standard C++ over the analysis core only.
#pragma once

#include <optional>

#include "core/analysis_state.h"
#include "core/band_runner.h"
#include "core/chalk_count.h"
#include "core/color_word.h"
#include "core/picture_canvas.h"

namespace tessivar::measure {

// The colours of an accepted background pick and an accepted chalk pick, when given.
struct Picks {
  std::optional<core::ColorWord> background{};
  std::optional<core::ColorWord> chalk{};
};

enum class PickCheck {
  kAccepted,
  // A pick the window would refuse with its "settings wrong" message.
  kRejected,
};

enum class MeasureFailure {
  kNone,
  kMarkAllocationFailed,  // a pass could not record every mark
  kSettingsInvalid,       // Start statistics refused the settings
  kNoGrain,               // the count found no grain pixel
};

struct Measurement {
  MeasureFailure failure = MeasureFailure::kNone;
  // The colour words as they stand at the count, as Save would store them.
  core::ColorWord backgroundWord = 0;
  core::ColorWord chalkWord = 0;
  // The settings the count compared with (the chalk thresholds may differ from the word).
  core::BackgroundSetting background{};
  core::ChalkSetting chalk{};
  std::optional<core::ChalkCount> count{};  // set when failure is kNone
};

// Whether the window would accept the background pick and then the chalk pick, each in
// the state the previous step leaves right after Open picture.
PickCheck CheckPicks(const Picks& picks);

// Open picture on `canvas` (the freshly loaded picture), then the given picks, then
// Start statistics. The canvas ends as it was at the count, outlines included. The
// picks must have passed CheckPicks. With `bands`, the passes and the count share their
// rows out on the threads it lends; the outcome is the same.
Measurement MeasurePicture(core::PictureCanvas& canvas, const Picks& picks,
                           core::BandRunner* bands = nullptr);

// Open file with the two stored words on `canvas` (the picture the file names), then
// Start statistics. The words are used unchecked, as the window does. `bands` as above.
Measurement MeasureAnalysisRecord(core::PictureCanvas& canvas, core::ColorWord backgroundWord,
                                  core::ColorWord chalkWord, core::BandRunner* bands = nullptr);

}  // namespace tessivar::measure
