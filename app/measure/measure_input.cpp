#include "app/measure/measure_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "app/measure/annotation.h"
#include "app/measure/measure_report.h"
#include "core/result_line.h"
#include "file/analysis_file.h"
#include "file/extension_rules.h"
#include "platform/qt/code_page.h"
#include "platform/qt/picture_loader.h"
#include "ui/texts.h"

namespace tessivar::measure {
namespace {

QString WindowText(std::string_view gbk) {
  return platform::qt::FromGbk(gbk);
}

std::filesystem::path NativePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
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

// What Save would write right after Start statistics.
QString SaveAnalysis(const QString& picture, const Measurement& measurement,
                     const std::string& resultLine) {
  const file::AnalysisRecord record{
      .backgroundWord = measurement.backgroundWord,
      .chalkWord = measurement.chalkWord,
      .picturePath = platform::qt::PathToFileBytes(QFileInfo(picture).absoluteFilePath()),
      .resultLine = resultLine};
  const std::string bytes = QFile::encodeName(picture).toStdString();
  const std::string target = file::SavePathFor(bytes, file::FileExtension(bytes));
  if (file::WriteAnalysisFile(target, record) == file::WriteOutcome::kWritten) return {};
  return QStringLiteral("Cannot write the analysis file \"%1\".")
      .arg(QFile::decodeName(QByteArray::fromStdString(target)));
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
      platform::qt::PathFromFileBytes(opened.record->picturePath);
  if (!picture) {
    opened.error =
        QStringLiteral("The analysis file \"%1\" stores a picture path that is not GB18030.")
            .arg(input);
    opened.record.reset();
    return opened;
  }
  opened.picture = *picture;
  return opened;
}

// The canvas as it stood at the count, kept for the outputs written afterwards.
struct Replay {
  std::optional<core::PictureCanvas> canvas;
  Measurement measurement;
  // The picture before any mark, kept for the grain analysis, and that analysis.
  std::optional<core::PictureCanvas> asLoaded;
  std::optional<core::GrainAnalysis> grains;
};

// The report of the input as it stands, the analysis file named when one was read or
// has just been written.
QString WriteReport(const InputResult& result, const Replay& replay, const MeasureOptions& options,
                    bool isPicture) {
  InputReportSource source;
  source.canvas = &*replay.canvas;
  source.measurement = &replay.measurement;
  if (replay.grains) source.grains = &*replay.grains;
  if (!isPicture) {
    source.analysisFile = result.input;
  } else if (options.saveAnalysis && result.error.isEmpty()) {
    const std::string bytes = QFile::encodeName(result.input).toStdString();
    source.analysisFile = QFile::decodeName(
        QByteArray::fromStdString(file::SavePathFor(bytes, file::FileExtension(bytes))));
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
    if (replay.asLoaded) {
      replay.grains = AnalyzeMeasuredGrains(*replay.asLoaded, m);
      if (replay.grains) result.sampleFigures = replay.grains->sample;
    }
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
  if (options.reportDir) {
    const QString error = WriteReport(result, replay, options, isPicture);
    if (result.error.isEmpty()) result.error = error;
  }
  if (!result.error.isEmpty()) {
    result.count.reset();
    result.resultLine.clear();
  }
}

}  // namespace

bool IsAnalysisFileName(const QString& input) {
  return input.endsWith(QStringLiteral(".tvr"), Qt::CaseInsensitive);
}

QString AnnotationPath(const QString& dir, const QString& input) {
  return QDir(dir).filePath(QFileInfo(input).fileName() + QStringLiteral(".png"));
}

InputResult MeasureInput(const QString& input, const MeasureOptions& options,
                         std::vector<core::ColorWord>* spare) {
  InputResult result;
  result.input = input;
  const bool isPicture = !IsAnalysisFileName(input);
  OpenedFile opened;
  if (isPicture) {
    result.picture = QFileInfo(input).absoluteFilePath();
  } else {
    opened = OpenAnalysisFile(input);
    if (!opened.record) {
      result.error = opened.error;
      return result;
    }
    result.picture = opened.picture;
  }
  platform::qt::PictureLoad load = platform::qt::LoadPicture(
      result.picture, spare ? std::move(*spare) : std::vector<core::ColorWord>{});
  if (!load.canvas) {
    result.error = load.error;
    return result;
  }
  Replay replay{std::move(load.canvas), {}, {}, {}};
  if (options.analyseGrains) replay.asLoaded = core::PictureCanvas::CopyOf(*replay.canvas);
  replay.measurement = isPicture
                           ? MeasurePicture(*replay.canvas, options.picks)
                           : MeasureAnalysisRecord(*replay.canvas, opened.record->backgroundWord,
                                                   opened.record->chalkWord);
  Finish(result, replay, options, isPicture);
  if (spare) *spare = replay.canvas->TakePixels();
  return result;
}

}  // namespace tessivar::measure
