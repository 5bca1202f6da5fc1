// What Print puts on paper: the handlers decide it from what the window shows; the
// platform lays it out, asks the operator for a printer and prints.
#pragma once

#include <optional>
#include <string>

#include "core/color_settings.h"
#include "core/color_word.h"
#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"
#include "file/sample_details.h"

namespace tessivar::platform {

struct PrintRequest {
  std::string picturePath;         // UTF-8; the picture shown
  std::string analysisPath;        // UTF-8; the analysis file opened or saved, empty when none
  core::ColorWord background = 0;  // the background setting's colour
  core::ColorWord chalk = 0;       // the chalk setting's colour
  core::ChalkSetting chalkThresholds{};  // the thresholds the count compares with
  // The picture with its outlines as shown; not owned, outlives the call.
  const core::PictureCanvas* canvas = nullptr;
  // Whether the result on screen is the count of what is shown; without one the report
  // says that no count was made.
  bool counted = false;
  std::string resultLine;  // GBK, exactly as shown, when counted
  // The grain-by-grain analysis of the counted picture, when one was made, with its
  // labels where the memory for them could be had; not owned.
  const core::GrainAnalysis* grains = nullptr;
  // The picture as loaded, which the report draws the objects' outlines on; not owned.
  const core::PictureCanvas* loadedPicture = nullptr;
  double chalkyShare = core::GrainOptions{}.chalkyShare;  // the chalky grains' share, 0-1
  std::optional<double> dotsPerInch;                      // the picture's resolution, when known
  file::SampleDetails details;                            // the sample's, as the operator gave them
};

enum class PrintOutcome {
  kPrinted,
  kCancelled,  // the operator closed the print dialog
  kFailed,     // the printer (or file) could not be printed on
};

}  // namespace tessivar::platform
