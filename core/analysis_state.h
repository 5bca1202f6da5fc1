// The analysis core's chief header: the one record of analysis state the main window
// owns and every core operation takes. Including it brings in the colour settings, the
// canvas and the mark lists.
#pragma once

#include <cstdint>

#include "core/color_settings.h"
#include "core/color_word.h"
#include "core/mark_list.h"
#include "core/picture_canvas.h"

namespace tessivar::core {

// Which colour, if any, the next click on the picture sets.
enum class PickMode { kIdle, kBackgroundArmed, kChalkArmed };

struct AnalysisState {
  BackgroundSetting background;
  ChalkSetting chalk;
  std::int32_t tolerance = kTolerance;
  PickMode pickMode = PickMode::kIdle;
  // Set by the window while a pass or a count runs; the core itself never touches it.
  bool busy = false;
  bool grainOutlineShown = false;
  bool chalkOutlineShown = false;
  MarkList grainMarks;
  MarkList chalkMarks;
};

// The analysis as every new picture starts it: the reset background and chalk, no pick
// armed, not busy, both outlines no longer shown, both lists emptied without restoring
// (their marks stay on the canvas, recorded by no list). The tolerance is kept.
void ResetAnalysisState(AnalysisState& state);

}  // namespace tessivar::core
