// tessivar-measure: measures a folder of rice pictures, or re-measures saved analysis
// files, with the same core and exactly the results the window would show.
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/measure/application_kind.h"
#include "app/measure/batch_run.h"
#include "app/measure/byte_names.h"
#include "app/measure/command_line.h"
#include "app/measure/exit_guard.h"
#include "app/measure/grain_csv_file.h"
#include "app/measure/measure_report.h"
#include "app/measure/progress_display.h"
#include "app/measure/report.h"
#include "app/measure/writable_path.h"
#include "interface_text/interface_language.h"
#include "interface_text/interface_translation.h"
#include "interface_text/shown_text.h"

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

// A message on standard error, in the interface language.
void PrintMessage(const QString& message) {
  std::fprintf(stderr, "tessivar-measure: %s\n",
               tessivar::interface_text::Shown(message).toUtf8().constData());
}

int UsageError(const QString& error) {
  using tessivar::interface_text::Shown;
  std::fprintf(stderr, "tessivar-measure: %s\n%s\n", Shown(error).toUtf8().constData(),
               Shown(QStringLiteral("Try 'tessivar-measure --help'.")).toUtf8().constData());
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
  const QString note =
      started == 0 ? QStringLiteral(
                         "%1 of %2 threads could be started (%3); going on with the main "
                         "thread alone.")
                   : QStringLiteral("%1 of %2 threads could be started (%3); going on with those.");
  PrintMessage(note.arg(started).arg(wanted).arg(QString::fromStdString(reason)));
}

int Measure(const tessivar::measure::CommandLine& line) {
  using namespace tessivar::measure;
  // Found now, as the grain file is, rather than once every input has been measured.
  if (line.reportSummary && !WritablePath(NameBytes(*line.reportSummary))) {
    return UsageError(
        QStringLiteral("--report-summary: cannot write \"%1\"").arg(*line.reportSummary));
  }
  if (line.options.annotateDir && !QDir().mkpath(*line.options.annotateDir)) {
    return UsageError(QStringLiteral("--annotate: cannot create the folder \"%1\"")
                          .arg(*line.options.annotateDir));
  }
  if (line.options.reportDir && !QDir().mkpath(*line.options.reportDir)) {
    return UsageError(
        QStringLiteral("--report: cannot create the folder \"%1\"").arg(*line.options.reportDir));
  }
  std::optional<GrainCsvFile> grains;
  if (line.grainsFile) {
    grains.emplace(*line.grainsFile);
    if (!grains->Error().isEmpty()) return UsageError(grains->Error());
  }
  if (const std::string error = InstallExitGuard(); !error.empty()) {
    PrintMessage(QStringLiteral("cannot start a thread: %1").arg(QString::fromStdString(error)));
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
      PrintMessage(error);
      status = 1;
    }
  }
  // The summary is written like the grain file: whole, whatever standard output did.
  if (line.reportSummary) {
    const QString error =
        WriteSummaryReport(std::move(summary), line.options.paper, *line.reportSummary);
    if (!error.isEmpty()) {
      PrintMessage(error);
      status = 1;
    }
  }
  if (!outputFailure.empty()) {
    PrintMessage(
        QStringLiteral("cannot write the output: %1").arg(QString::fromStdString(outputFailure)));
    status = 1;
  }
  return status;
}

// Qt's GUI application where an annotation or a report draws text, its core application
// for everything else. A new image's resolution, which the loader takes for "none
// recorded", is 96 dpi in both.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  if (!tessivar::measure::NeedsGuiApplication(std::vector<std::string>(argv, argv + argc))) {
    return std::make_unique<QCoreApplication>(argc, argv);
  }
  // No window is ever shown, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultMessageHandler = qInstallMessageHandler(QuietMessageHandler);
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
  QCoreApplication::setApplicationName("tessivar-measure");
  QCoreApplication::setApplicationVersion(TESSIVAR_VERSION);
  // The language first, so that the parser's own messages are in it too.
  const tessivar::interface_text::LanguageChoice language =
      tessivar::interface_text::ChooseLanguage(QCoreApplication::arguments(),
                                               QProcessEnvironment::systemEnvironment());
  tessivar::interface_text::InterfaceTranslation translation(language.language);
  if (!language.error.isEmpty()) return UsageError(language.error);
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const tessivar::measure::CommandLine line =
      tessivar::measure::ParseCommandLine(tessivar::measure::ArgumentsFromBytes(argc, argv), cores);
  // Reasons Qt gives for a failed input go into the CSV, which must not depend on the
  // language; the parser was the last to need Qt's own catalog.
  translation.DropQtCatalog();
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
