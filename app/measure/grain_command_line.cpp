/*
 * Turns the grain part of a parsed command line into a GrainCommandLine. The option constants
 * serve both ends: GrainCommandLineOptions hands them to the parser, and the readers look their
 * values up by the same objects, so the parser must have been given that list and have parsed
 * before ReadGrainCommandLine is called. Analysis values are read and checked first, then the file
 * names. The first error ends the reading and is returned as text, while values stored before it
 * stay in the caller's struct.
 */
#include "app/measure/grain_command_line.h"

namespace tessivar::measure {
namespace {

const QCommandLineOption kGrains(QStringLiteral("grains"),
                                 "Write one CSV row per object of every input to FILE.", "FILE");
const QCommandLineOption kInputsFrom(QStringLiteral("inputs-from"),
                                     "Read more INPUTs from FILE (- for standard input), one a "
                                     "line, or separated by NUL bytes when the list holds any "
                                     "(find -print0); names may then hold newlines.",
                                     "FILE");
const QCommandLineOption kSpeckFactor(QStringLiteral("speck-factor"),
                                      "Objects under F x the reference area are specks (0.2).",
                                      "F");
const QCommandLineOption kClusterFactor(QStringLiteral("cluster-factor"),
                                        "Objects over F x the reference area are clusters (1.8).",
                                        "F");
const QCommandLineOption kMinGrainArea(QStringLiteral("min-grain-area"),
                                       "Objects under N pixels are specks (0).", "N");
const QCommandLineOption kChalkyShare(QStringLiteral("chalky-share"),
                                      "A grain is chalky from P % chalk of its area (1).", "P");
// Without a value name this option is a plain switch, so only isSet is asked of it.
const QCommandLineOption kNoSplit(QStringLiteral("no-split"),
                                  "Leave touching grains as one object (a grain or a cluster).");
const QCommandLineOption kDpi(QStringLiteral("dpi"),
                              "Resolution for lengths in mm, over the picture's own.", "D");

// A decimal number in (low, high] (or [low, high] with `lowIncluded`).
std::optional<double> ReadNumber(const QCommandLineParser& parser, const QCommandLineOption& option,
                                 double low, double high, bool lowIncluded, QString& error) {
  bool ok = false;
  const double value = parser.value(option).toDouble(&ok);
  if (!ok || !(lowIncluded ? value >= low : value > low) || !(value <= high)) {
    // The user's text is filled in last, so a "%2" typed there is not taken for a placeholder.
    error = QStringLiteral("--%1 wants a number %2 %3 and at most %4, not \"%5\"")
                .arg(option.names().first(), lowIncluded ? "of at least" : "above")
                .arg(low)
                .arg(high)
                .arg(parser.value(option));
    return std::nullopt;
  }
  return value;
}

QString ReadAnalysisOptions(const QCommandLineParser& parser, core::GrainOptions& grain) {
  QString error;
  constexpr double kLargest = 1e6;
  if (parser.isSet(kSpeckFactor)) {
    const auto value = ReadNumber(parser, kSpeckFactor, 0, kLargest, true, error);
    if (!value) return error;
    grain.speckFactor = *value;
  }
  if (parser.isSet(kClusterFactor)) {
    const auto value = ReadNumber(parser, kClusterFactor, 0, kLargest, false, error);
    if (!value) return error;
    grain.clusterFactor = *value;
  }
  // Runs after both factors are read, so one given alone is checked against the other's default:
  // with a default of 1.8, --speck-factor 2 by itself is refused. Equal factors are refused too.
  if (grain.speckFactor >= grain.clusterFactor) {
    return QStringLiteral("--speck-factor must be below --cluster-factor");
  }
  if (parser.isSet(kMinGrainArea)) {
    bool ok = false;
    // toLongLong takes whole numbers only, so "1.5" and "1e3" fail, and a failure stores 0 here
    // before the error is returned.
    grain.minGrainArea = parser.value(kMinGrainArea).toLongLong(&ok);
    if (!ok || grain.minGrainArea < 0) return "--min-grain-area wants a whole number of pixels";
  }
  if (parser.isSet(kChalkyShare)) {
    const auto value = ReadNumber(parser, kChalkyShare, 0, 100, false, error);
    if (!value) return error;
    // Given in percent, kept as a share: 1 becomes 0.01 and 100 becomes 1.0, while 0 has been
    // refused above.
    grain.chalkyShare = *value / 100.0;
  }
  if (parser.isSet(kDpi)) {
    const auto value = ReadNumber(parser, kDpi, 0, kLargest, false, error);
    if (!value) return error;
    grain.dotsPerInch = *value;
  }
  if (parser.isSet(kNoSplit)) grain.splitTouching = core::SplitTouching::kNo;
  return {};
}

}  // namespace

QList<QCommandLineOption> GrainCommandLineOptions() {
  return {kGrains,       kInputsFrom,  kSpeckFactor, kClusterFactor,
          kMinGrainArea, kChalkyShare, kNoSplit,     kDpi};
}

QString ReadGrainCommandLine(const QCommandLineParser& parser, GrainCommandLine& line) {
  if (const QString error = ReadAnalysisOptions(parser, line.options.analysis); !error.isEmpty()) {
    return error;
  }
  if (parser.isSet(kGrains)) {
    line.grainsFile = parser.value(kGrains);
    // The CSV rows are made from the object records, which MeasureGrains drops unless this is set.
    line.options.keepObjects = true;
  }
  if (parser.isSet(kInputsFrom)) line.inputsFrom = parser.value(kInputsFrom);
  return {};
}

}  // namespace tessivar::measure
