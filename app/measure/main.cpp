// tessivar-measure: measures a folder of rice pictures, or re-measures saved analysis
// files, with the same core and exactly the results the window would show.
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "app/measure/batch_run.h"
#include "app/measure/byte_names.h"
#include "app/measure/command_line.h"
#include "app/measure/exit_guard.h"
#include "app/measure/grain_csv_file.h"
#include "app/measure/measure_report.h"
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

// Writes one output row whole, at once, and never while the exit guard ends the
// process; a closed pipe ends it as SIGPIPE would have (the guard ignores the signal).
// Empty, or why the output took not all of the row (a full disk).
std::string PrintRow(const std::string& row) {
  bool closed = false;
  std::string failure;
  {
    const tessivar::measure::UninterruptedSection section;
    std::string_view rest = row;
    while (!rest.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        closed = written < 0 && errno == EPIPE;
        failure = written < 0 ? std::strerror(errno) : "nothing was written";
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (closed) tessivar::measure::EndProcessBy(SIGPIPE);
  return failure;
}

void NoteShortfall(int started, int wanted, const std::string& reason) {
  std::fprintf(stderr,
               "tessivar-measure: %d of %d threads could be started (%s); going on with %s.\n",
               started, wanted, reason.c_str(), started == 0 ? "the main thread alone" : "those");
}

int Measure(const tessivar::measure::CommandLine& line) {
  using namespace tessivar::measure;
  if (line.options.annotateDir && !QDir().mkpath(*line.options.annotateDir)) {
    return UsageError("--annotate: cannot create the folder \"" + *line.options.annotateDir + "\"");
  }
  if (line.options.reportDir && !QDir().mkpath(*line.options.reportDir)) {
    return UsageError("--report: cannot create the folder \"" + *line.options.reportDir + "\"");
  }
  std::optional<GrainCsvFile> grains;
  if (line.grainsFile) {
    grains.emplace(*line.grainsFile);
    if (!grains->Error().isEmpty()) return UsageError(grains->Error());
  }
  if (const std::string error = InstallExitGuard(); !error.empty()) {
    std::fprintf(stderr, "tessivar-measure: cannot start a thread: %s\n", error.c_str());
    return kExitUsage;
  }
  std::vector<tessivar::report::SummaryRow> summary;
  const bool csv = line.format == OutputFormat::kCsv;
  // The header goes out before any picture is read, so a run ended early still has it.
  // The first reason the output refused a row: a lost row is a failed run.
  std::string outputFailure;
  const auto print = [&](const std::string& row) {
    std::string failure = PrintRow(row);
    if (outputFailure.empty()) outputFailure = std::move(failure);
  };
  if (csv) print(CsvHeader());
  ProgressDisplay progress(stderr, static_cast<std::size_t>(line.inputs.size()));
  const std::size_t failed = RunBatch(
      line.inputs, line.jobs, line.options,
      [&](std::size_t, const InputResult& result) {
        print(csv ? CsvRow(result) : TextLine(result));
        if (grains) grains->Add(result);
        if (line.reportSummary) summary.push_back(SummaryRowOf(result));
      },
      [&](std::size_t done, std::size_t total, const QString& name) {
        progress.Update(done, total, name);
      },
      {.onShortfall = NoteShortfall});
  int status = failed == 0 ? 0 : 1;
  // The grain file is kept even when standard output refused a row: it is whole.
  if (grains) {
    if (const QString error = grains->Commit(); !error.isEmpty()) {
      std::fprintf(stderr, "tessivar-measure: %s\n", error.toUtf8().constData());
      status = 1;
    }
  }
  // The summary is written like the grain file: whole, whatever standard output did.
  if (line.reportSummary) {
    const QString error =
        WriteSummaryReport(std::move(summary), line.options.paper, *line.reportSummary);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "tessivar-measure: %s\n", error.toUtf8().constData());
      status = 1;
    }
  }
  if (!outputFailure.empty()) {
    std::fprintf(stderr, "tessivar-measure: cannot write the output: %s\n", outputFailure.c_str());
    status = 1;
  }
  return status;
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
      tessivar::measure::ParseCommandLine(tessivar::measure::ArgumentsFromBytes(argc, argv), cores);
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
