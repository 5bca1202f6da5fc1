// The batch tool's command line: options, inputs, and the usage errors found before any
// picture is read.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/measure/measure_input.h"
#include "app/measure/report.h"

namespace tessivar::measure {

enum class Action { kMeasure, kHelp, kVersion, kUsageError };

struct CommandLine {
  Action action = Action::kUsageError;
  MeasureOptions options;
  OutputFormat format = OutputFormat::kCsv;
  int jobs = 1;
  QStringList inputs;                    // the command line's, then those of --inputs-from
  std::optional<QString> grainsFile;     // --grains FILE.csv
  std::optional<QString> reportSummary;  // the summary PDF of the whole run, when asked for
  std::optional<QString> workbookFile;   // --xlsx FILE.xlsx
  QString error;                         // for kUsageError, in UTF-8 when printed
  QString help;                          // the help text, for kHelp
};

// Parses the arguments (the program name first). `defaultJobs` is used without --jobs.
CommandLine ParseCommandLine(const QStringList& arguments, int defaultJobs);

}  // namespace tessivar::measure
