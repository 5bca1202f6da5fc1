// tessivar-measure: measures a folder of rice pictures, or re-measures saved analysis
// files, with the same core and exactly the results the window would show.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <thread>

#include "app/measure/batch_run.h"
#include "app/measure/command_line.h"
#include "app/measure/grain_csv_file.h"
#include "app/measure/progress_display.h"
#include "app/measure/report.h"

namespace {

using tessivar::measure::Action;

constexpr int kExitUsage = 2;

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Qt's GUI application asks for a runtime folder it never uses here and warns where the
// session has none (cron, ssh, CI); that warning would be the tool's only noise.
QtMessageHandler defaultMessageHandler = nullptr;

void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  defaultMessageHandler(type, context, text);
}

int UsageError(const QString& error) {
  std::fprintf(stderr, "tessivar-measure: %s\nTry 'tessivar-measure --help'.\n",
               error.toUtf8().constData());
  return kExitUsage;
}

int Measure(const tessivar::measure::CommandLine& line) {
  using namespace tessivar::measure;
  if (line.options.annotateDir && !QDir().mkpath(*line.options.annotateDir)) {
    return UsageError("--annotate: cannot create the folder \"" + *line.options.annotateDir + "\"");
  }
  const bool csv = line.format == OutputFormat::kCsv;
  std::size_t failed = 0;
  const auto run = [&](const GrainRowSink& grainRows) {
    if (csv) Print(CsvHeader());
    ProgressDisplay progress(stderr, static_cast<std::size_t>(line.inputs.size()));
    failed = RunBatch(
        line.inputs, line.jobs, line.options,
        [&](std::size_t, const InputResult& result) {
          Print(csv ? CsvRow(result) : TextLine(result));
          std::fflush(stdout);
          if (grainRows) grainRows(result);
        },
        [&](std::size_t done, std::size_t total, const QString& name) {
          progress.Update(done, total, name);
        });
  };
  if (!line.grainsFile) {
    run(nullptr);
    return failed == 0 ? 0 : 1;
  }
  const GrainCsvOutcome grains = WriteGrainCsv(*line.grainsFile, run);
  if (!grains.ran) return UsageError(grains.error);
  if (!grains.error.isEmpty()) {
    std::fprintf(stderr, "tessivar-measure: %s\n", grains.error.toUtf8().constData());
    return 1;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The grain annotation draws text, which needs Qt's GUI application; no window is ever
  // shown, so no display is needed either.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultMessageHandler = qInstallMessageHandler(QuietMessageHandler);
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName("tessivar-measure");
  QCoreApplication::setApplicationVersion(TESSIVAR_VERSION);
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const tessivar::measure::CommandLine line =
      tessivar::measure::ParseCommandLine(QCoreApplication::arguments(), cores);
  switch (line.action) {
    case Action::kHelp:
      Print(line.help.toStdString() + (line.help.endsWith('\n') ? "" : "\n"));
      return 0;
    case Action::kVersion:
      std::printf("tessivar-measure %s\n", TESSIVAR_VERSION);
      return 0;
    case Action::kUsageError:
      return UsageError(line.error);
    case Action::kMeasure:
      break;
  }
  return Measure(line);
}
