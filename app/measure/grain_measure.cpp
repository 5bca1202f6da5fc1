/*
 * Runs the grain analysis on one loaded picture and decides which of its results outlive the call.
 * The settings come from the user's picks or from two stored words, and MeasureGrains passes them
 * on with the options. Labels are asked for just when an annotation is to be drawn, and leave the
 * analysis before it becomes the report.
 */
#include "app/measure/grain_measure.h"

#include <utility>

#include "app/measure/grain_annotation.h"

namespace tessivar::measure {

GrainSettings PictureGrainSettings(const Picks& picks) {
  GrainSettings settings;
  settings.background =
      picks.background ? core::SplitBackground(*picks.background) : core::kResetBackground;
  // Without a chalk pick, the reset setting is kept except for its three thresholds, which all
  // take the value for a newly opened picture.
  if (picks.chalk) {
    settings.chalk = core::SplitChalk(*picks.chalk);
  } else {
    settings.chalk = core::kResetChalk;
    settings.chalk.hi = settings.chalk.mid = settings.chalk.lo = core::kPictureOpenChalkThreshold;
  }
  return settings;
}

GrainSettings RecordGrainSettings(core::ColorWord backgroundWord, core::ColorWord chalkWord) {
  return {core::SplitBackground(backgroundWord), core::SplitChalk(chalkWord), core::kTolerance};
}

GrainOutcome MeasureGrains(const core::PictureCanvas& loaded, const GrainSettings& settings,
                           const GrainMeasureOptions& options,
                           std::optional<double> fileDotsPerInch,
                           const std::optional<QString>& annotationPath,
                           std::vector<std::uint32_t>* spareLabels) {
  core::GrainOptions analysisOptions = options.analysis;
  // A resolution from the command line wins; the file's own fills the gap, and both may be absent.
  if (!analysisOptions.dotsPerInch) analysisOptions.dotsPerInch = fileDotsPerInch;
  // Only the annotation draws from the labels; figures alone need one bit a pixel.
  analysisOptions.labelPixels = annotationPath ? core::LabelPixels::kYes : core::LabelPixels::kNo;
  // Without an annotation the caller's buffer is left untouched.
  const bool lendLabels = spareLabels && annotationPath;
  std::optional<core::GrainAnalysis> analysis =
      core::AnalyzeGrains({loaded.Pixels(), loaded.Width(), loaded.Height()}, settings.background,
                          settings.tolerance, settings.chalk, analysisOptions,
                          lendLabels ? std::move(*spareLabels) : std::vector<std::uint32_t>{});
  GrainOutcome outcome;
  if (!analysis) {
    outcome.error = QStringLiteral("Not enough memory for the grain analysis.");
    return outcome;
  }
  if (annotationPath) outcome.error = WriteGrainAnnotation(loaded, *analysis, *annotationPath);
  // The figures stand also where the annotation could not be written.
  if (!options.keepObjects) std::vector<core::GrainObject>().swap(analysis->objects);
  // Must follow the annotation, which draws from the labels, and precede the move into the report.
  if (lendLabels) *spareLabels = std::move(analysis->labels);
  // Swapping with an empty vector frees the memory at once, which clear() need not do.
  std::vector<std::uint32_t>().swap(analysis->labels);
  outcome.report = std::move(*analysis);
  return outcome;
}

}  // namespace tessivar::measure
