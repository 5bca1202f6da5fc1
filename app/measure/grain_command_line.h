// The batch tool's options of the grain analysis: its factors and limits, the resolution,
// the grain CSV, and the file of inputs.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

#include "app/measure/grain_measure.h"

namespace tessivar::measure {

struct GrainCommandLine {
  GrainMeasureOptions options;
  std::optional<QString> grainsFile;  // --grains FILE.csv
  std::optional<QString> inputsFrom;  // --inputs-from FILE, "-" for standard input
};

// The options, for the parser.
QList<QCommandLineOption> GrainCommandLineOptions();

// Reads them from a parsed command line into `line`; the usage error, or empty.
QString ReadGrainCommandLine(const QCommandLineParser& parser, GrainCommandLine& line);

}  // namespace tessivar::measure
