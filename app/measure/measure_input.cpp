#include "app/measure/measure_input.h"

#include <QDir>
#include <QFileInfo>

#include "app/measure/annotation.h"
#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"
#include "app/measure/input_files.h"
#include "app/measure/measure_report.h"
#include "core/result_line.h"
#include "file/analysis_file.h"
#include "file/extension_rules.h"
#include "interface_text/code_page.h"
#include "platform/qt/picture_loader.h"
#include "ui/texts.h"

namespace tessivar::measure {
namespace {

QString WindowText(std::string_view gbk) {
  return interface_text::FromGbk(gbk);
}

QString FailureText(MeasureFailure failure) {
  switch (failure) {
    case MeasureFailure::kMarkAllocationFailed:
      return WindowText(ui::texts::kMsgMarkAllocationFailed);
    case MeasureFailure::kSettingsInvalid:
      return WindowText(ui::texts::kMsgCountSettingsInvalid);
    case MeasureFailure::kNoGrain:
      return WindowText(ui::texts::kMsgNoGrain);
    case MeasureFailure::kNone:
      break;
  }
  return {};
}

QString NotSavedReason(file::WriteOutcome outcome, const QString& target) {
  if (outcome == file::WriteOutcome::kLinkRefused) {
    return QStringLiteral(
               "The analysis file \"%1\" was not written: the path goes through a symbolic link "
               "owned by another user.")
        .arg(target);
  }
  return QStringLiteral("Cannot write the analysis file \"%1\".").arg(target);
}

// What Save would write right after Start statistics; empty, or why it was not written.
QString SaveAnalysis(const QString& picture, const Measurement& measurement,
                     const std::string& resultLine) {
  const QString target = AnalysisFilePath(picture);
  const std::string targetBytes = NameBytes(target);
  const QString absolute = AbsoluteName(picture);
  if (!QtCanOpenByName(absolute)) {
    return QStringLiteral(
               "The analysis file \"%1\" was not written: the picture's path is not UTF-8, "
               "and an analysis file stores paths as GB18030 text.")
        .arg(target);
  }
  const file::AnalysisRecord record{.backgroundWord = measurement.backgroundWord,
                                    .chalkWord = measurement.chalkWord,
                                    .picturePath = interface_text::PathToFileBytes(absolute),
                                    .resultLine = resultLine};
  if (record.picturePath.size() > file::kMaxStringBytes) {
    return QStringLiteral(
               "The analysis file \"%1\" was not written: the picture's path is too long for "
               "it (%2 bytes, at most %3).")
        .arg(target)
        .arg(record.picturePath.size())
        .arg(file::kMaxStringBytes);
  }
  // A signal now waits until the temporary file is renamed or removed.
  const UninterruptedSection section;
  const file::WriteOutcome outcome = file::WriteAnalysisFile(targetBytes, record);
  return outcome == file::WriteOutcome::kWritten ? QString() : NotSavedReason(outcome, target);
}

// The stored picture and words of an analysis file, or the reason it cannot be used.
struct OpenedFile {
  std::optional<file::AnalysisRecord> record;
  QString picture;
  QString error;
};

OpenedFile OpenAnalysisFile(const QString& input) {
  OpenedFile opened;
  opened.record = file::ReadAnalysisFile(NativePath(input));
  if (!opened.record) {
    opened.error = QStringLiteral("%1: \"%2\"")
                       .arg(WindowText(ui::texts::kMsgCannotOpenFile).trimmed(), input);
    return opened;
  }
  const std::optional<QString> picture =
      interface_text::PathFromFileBytes(opened.record->picturePath);
  if (!picture) {
    opened.error =
        QStringLiteral("The analysis file \"%1\" stores a picture path that is not GB18030.")
            .arg(input);
    opened.record.reset();
    return opened;
  }
  opened.picture = StoredPicturePath(input, *picture);
  return opened;
}

// The canvas as it stood at the count, kept for the outputs written afterwards.
struct Replay {
  std::optional<core::PictureCanvas> canvas;
  Measurement measurement;
};

// The report of the input as it stands, with its grain figures and table, the analysis
// file named when one was read or has just been written.
QString WriteReport(const InputResult& result, const Replay& replay, const MeasureOptions& options,
                    bool isPicture, std::optional<double> dotsPerInch) {
  InputReportSource source;
  source.canvas = &*replay.canvas;
  source.measurement = &replay.measurement;
  source.dotsPerInch = dotsPerInch;
  if (result.grains) source.grains = &*result.grains;
  if (!isPicture) {
    source.analysisFile = result.input;
  } else if (options.saveAnalysis && result.error.isEmpty()) {
    source.analysisFile = AnalysisFilePath(result.input);
  }
  return WriteInputReport(result, source, options.paper,
                          ReportPath(*options.reportDir, result.input));
}

void Finish(InputResult& result, Replay& replay, const MeasureOptions& options, bool isPicture) {
  const Measurement& m = replay.measurement;
  if (m.failure != MeasureFailure::kNone) {
    result.error = FailureText(m.failure);
  } else {
    result.count = m.count;
    result.resultLine = core::ResultLine(*m.count);
    if (isPicture && options.saveAnalysis) {
      result.error = SaveAnalysis(result.input, m, result.resultLine);
    }
  }
  // The canvas at the count is worth seeing also when the input failed there.
  if (options.annotateDir) {
    const QString error =
        WriteAnnotation(*replay.canvas, AnnotationPath(*options.annotateDir, result.input));
    if (result.error.isEmpty()) result.error = error;
  }
  // An output that could not be written leaves the measurement as it was: the counts
  // stay, beside the reason.
}

}  // namespace

bool IsAnalysisFileName(const QString& input) {
  return input.endsWith(QStringLiteral(".tvr"), Qt::CaseInsensitive);
}

QString AnnotationPath(const QString& dir, const QString& input) {
  return QDir(dir).filePath(PortableName(QFileInfo(input).fileName()) + QStringLiteral(".png"));
}

QString GrainAnnotationPath(const QString& dir, const QString& input) {
  QString path = AnnotationPath(dir, input);
  path.chop(QStringLiteral(".png").size());
  return path + QStringLiteral(".grains.png");
}

QString AnalysisFilePath(const QString& picture) {
  const std::string bytes = NameBytes(picture);
  return NameFromBytes(file::SavePathFor(bytes, file::FileExtension(bytes)));
}

InputResult MeasureInput(const QString& input, const MeasureOptions& options,
                         std::vector<core::ColorWord>* spare, platform::qt::MemoryGate* memoryGate,
                         std::vector<std::uint32_t>* spareLabels, core::BandRunner* bands) {
  InputResult result;
  result.input = input;
  const bool isPicture = !IsAnalysisFileName(input);
  OpenedFile opened;
  if (isPicture) {
    result.picture = AbsoluteName(input);
  } else {
    opened = OpenAnalysisFile(input);
    if (!opened.record) {
      result.error = opened.error;
      return result;
    }
    result.picture = opened.picture;
  }
  platform::qt::PictureLoad load = LoadNamedPicture(
      result.picture, {.spare = spare ? std::move(*spare) : std::vector<core::ColorWord>{},
                       .memoryGate = memoryGate,
                       .bands = bands});
  if (!load.canvas) {
    result.error = load.error;
    return result;
  }
  Replay replay{std::move(load.canvas), {}};
  // Before the first pass, while the canvas is the picture as loaded.
  GrainOutcome grains = MeasureGrains(
      *replay.canvas,
      isPicture ? PictureGrainSettings(options.picks)
                : RecordGrainSettings(opened.record->backgroundWord, opened.record->chalkWord),
      options.grains, load.dotsPerInch,
      options.annotateDir ? std::optional(GrainAnnotationPath(*options.annotateDir, input))
                          : std::nullopt,
      spareLabels);
  replay.measurement = isPicture
                           ? MeasurePicture(*replay.canvas, options.picks, bands)
                           : MeasureAnalysisRecord(*replay.canvas, opened.record->backgroundWord,
                                                   opened.record->chalkWord, bands);
  Finish(result, replay, options, isPicture);
  // Measured inputs have their figures, also beside an output that could not be
  // written, as they keep their counts.
  if (result.error.isEmpty()) result.error = grains.error;
  if (result.count) result.grains = std::move(grains.report);
  // Last, so the report has the figures and every earlier output is done.
  if (options.reportDir) {
    const QString error =
        WriteReport(result, replay, options, isPicture,
                    options.grains.analysis.dotsPerInch ? options.grains.analysis.dotsPerInch
                                                        : load.dotsPerInch);
    if (result.error.isEmpty()) result.error = error;
  }
  if (spare) *spare = replay.canvas->TakePixels();
  return result;
}

}  // namespace tessivar::measure
