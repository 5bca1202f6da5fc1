// The measurement: grain and chalk pixels over the canvas interior, marks included.
#pragma once

#include <cstdint>
#include <optional>

#include "core/analysis_state.h"
#include "core/band_runner.h"

namespace tessivar::core {

struct ChalkCount {
  std::int64_t grainPixels = 0;
  std::int64_t chalkPixels = 0;

  friend bool operator==(const ChalkCount&, const ChalkCount&) = default;
};

// Counts, independently, the grain pixels and the chalk pixels of the interior as the
// canvas holds it now, in bands of rows on `bands` when given. Nothing when no grain
// pixel was found.
std::optional<ChalkCount> CountChalk(const AnalysisState& state, const PictureCanvas& canvas,
                                     BandRunner* bands = nullptr);

}  // namespace tessivar::core
