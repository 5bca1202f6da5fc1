// The two pixel classifiers: grain (not background) and chalk.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/analysis_state.h"

namespace tessivar::core {

// True when any component of `c` is farther than `tolerance` from the background's.
// Bits 24-31 are ignored.
inline bool IsGrainColor(ColorWord c, const BackgroundSetting& background, std::int32_t tolerance) {
  const auto far = [tolerance](std::uint32_t byte, std::int32_t component) {
    // Wide arithmetic: a component pulled from an echo field may hold any value.
    return std::llabs(static_cast<std::int64_t>(byte) - component) > tolerance;
  };
  return far(Hi(c), background.hi) || far(Mid(c), background.mid) || far(Lo(c), background.lo);
}

// True when every component of `c` reaches its threshold, compared as unsigned numbers.
inline bool IsChalkColor(ColorWord c, const ChalkSetting& chalk) {
  const auto reaches = [](std::uint32_t byte, std::int32_t threshold) {
    return byte >= static_cast<std::uint32_t>(threshold);
  };
  return reaches(Hi(c), chalk.hi) && reaches(Mid(c), chalk.mid) && reaches(Lo(c), chalk.lo);
}

// Whether the pixel at (x, y), as the canvas holds it now, is a grain pixel.
inline bool IsGrainPixel(const AnalysisState& state, const PictureCanvas& canvas, std::int32_t x,
                         std::int32_t y) {
  return IsGrainColor(canvas.Get(x, y), state.background, state.tolerance);
}

// Whether the pixel at (x, y), as the canvas holds it now, is a chalk pixel. It does not
// look at the background.
inline bool IsChalkPixel(const AnalysisState& state, const PictureCanvas& canvas, std::int32_t x,
                         std::int32_t y) {
  return IsChalkColor(canvas.Get(x, y), state.chalk);
}

}  // namespace tessivar::core
