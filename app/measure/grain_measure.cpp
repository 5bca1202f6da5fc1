#include "app/measure/grain_measure.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/measure/grain_annotation.h"

namespace tessivar::measure {

GrainSettings PictureGrainSettings(const Picks& picks) {
  GrainSettings settings;
  settings.background =
      picks.background ? core::SplitBackground(*picks.background) : core::kResetBackground;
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
  if (!analysisOptions.dotsPerInch) analysisOptions.dotsPerInch = fileDotsPerInch;
  std::optional<core::GrainAnalysis> analysis =
      core::AnalyzeGrains({loaded.Pixels(), loaded.Width(), loaded.Height()}, settings.background,
                          settings.tolerance, settings.chalk, analysisOptions,
                          spareLabels ? std::move(*spareLabels) : std::vector<std::uint32_t>{});
  GrainOutcome outcome;
  if (!analysis) {
    outcome.error = QStringLiteral("Not enough memory for the grain analysis.");
    return outcome;
  }
  if (annotationPath) {
    outcome.error = WriteGrainAnnotation(loaded, *analysis, *annotationPath);
  }
  if (outcome.error.isEmpty()) {
    outcome.report = GrainReport{analysis->sample, {}};
    if (options.keepObjects) outcome.report->objects = std::move(analysis->objects);
  }
  if (spareLabels) *spareLabels = std::move(analysis->labels);
  return outcome;
}

QString GrainAnnotationPath(const QString& dir, const QString& input) {
  return QDir(dir).filePath(QFileInfo(input).fileName() + QStringLiteral(".grains.png"));
}

}  // namespace tessivar::measure
