// tessivar-measure: measures a folder of rice pictures, or re-measures saved analysis
// files, with the same core and exactly the results the window would show.
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/measure/batch_run.h"
#include "app/measure/byte_names.h"
#include "app/measure/command_line.h"
#include "app/measure/exit_guard.h"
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

// Writes one output row whole, at once, and never while the exit guard ends the
// process; a closed pipe ends it as SIGPIPE would have (the guard ignores the signal).
void PrintRow(const std::string& row) {
  bool closed = false;
  {
    const tessivar::measure::UninterruptedSection section;
    std::string_view rest = row;
    while (!rest.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        closed = errno == EPIPE;
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (closed) tessivar::measure::EndProcessBy(SIGPIPE);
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
  std::optional<GrainCsvFile> grains;
  if (line.grainsFile) {
    grains.emplace(*line.grainsFile);
    if (!grains->Error().isEmpty()) return UsageError(grains->Error());
  }
  if (const std::string error = InstallExitGuard(); !error.empty()) {
    std::fprintf(stderr, "tessivar-measure: cannot start a thread: %s\n", error.c_str());
    return kExitUsage;
  }
  const bool csv = line.format == OutputFormat::kCsv;
  // The header goes out before any picture is read, so a run ended early still has it.
  if (csv) PrintRow(CsvHeader());
  ProgressDisplay progress(stderr, static_cast<std::size_t>(line.inputs.size()));
  const std::size_t failed = RunBatch(
      line.inputs, line.jobs, line.options,
      [&](std::size_t, const InputResult& result) {
        PrintRow(csv ? CsvRow(result) : TextLine(result));
        if (grains) grains->Add(result);
      },
      [&](std::size_t done, std::size_t total, const QString& name) {
        progress.Update(done, total, name);
      },
      {.onShortfall = NoteShortfall});
  if (grains) {
    if (const QString error = grains->Commit(); !error.isEmpty()) {
      std::fprintf(stderr, "tessivar-measure: %s\n", error.toUtf8().constData());
      return 1;
    }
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
