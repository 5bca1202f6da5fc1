// The settings a workbook's figures were measured with, as its settings sheet names
// them: plain data, so the window's handlers can hand them on.
#pragma once

#include <optional>

#include "core/color_settings.h"
#include "core/grains/grain_analysis.h"

namespace tessivar::workbook {

struct RunSettings {
  // The background colour picked, and the chalk colour with the thresholds the count
  // compared with; nothing where none was picked (Open picture's settings held).
  std::optional<core::ColorWord> background;
  std::optional<core::ColorWord> chalk;
  core::ChalkSetting chalkThresholds{};
  std::int32_t tolerance = core::kTolerance;
  // Some inputs were analysis files, each measured with the colours it stores.
  bool analysisFiles = false;
  // The grain analysis's factors and limits, and the resolution given, when one was.
  core::GrainOptions grains{};
};

}  // namespace tessivar::workbook
