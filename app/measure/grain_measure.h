// The grain-by-grain analysis of one input of the batch tool. It runs on the canvas as
// loaded, before any pass has marked it, with the settings in force at the count (the
// given picks, or the words an analysis file stores), so its figures depend on nothing
// the window's sequence draws.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/measure/measure_sequence.h"
#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"

namespace tessivar::measure {

// The settings the grain rule and the chalk rule read.
struct GrainSettings {
  core::BackgroundSetting background;
  core::ChalkSetting chalk;
  std::int32_t tolerance = core::kTolerance;
};

// A picture's settings at the count: those of Open picture, then the accepted picks.
GrainSettings PictureGrainSettings(const Picks& picks);
// An analysis file's settings at the count: its two stored words.
GrainSettings RecordGrainSettings(core::ColorWord backgroundWord, core::ColorWord chalkWord);

struct GrainMeasureOptions {
  core::GrainOptions analysis{};  // its resolution, when set, is the --dpi given
  bool keepObjects = false;       // keep every object's record, for the grain CSV
  bool reportPicture = false;     // make the report's outlined picture (--report)
};

// The analysis as the batch tool keeps it: the sample's figures, every object's record
// only with keepObjects, and never the labels (lent back to the worker, or dropped).
using GrainReport = core::GrainAnalysis;

struct GrainOutcome {
  std::optional<GrainReport> report;  // set when the analysis ran
  QString error;                      // why it could not run, or its annotation be written
  // With reportPicture, the picture as loaded with its objects' outlines, for the report.
  QImage reportPicture;
};

// Analyses `loaded` and, when `annotationPath` is given, writes the grain annotation
// there. `fileDotsPerInch` is the resolution the picture's file records, used where no
// --dpi was given. Labels are written only for the annotation and the report's picture,
// then into `spareLabels` when given, which gets the buffer back.
GrainOutcome MeasureGrains(const core::PictureCanvas& loaded, const GrainSettings& settings,
                           const GrainMeasureOptions& options,
                           std::optional<double> fileDotsPerInch,
                           const std::optional<QString>& annotationPath,
                           std::vector<std::uint32_t>* spareLabels);

}  // namespace tessivar::measure
