/*
 * Turns the argument list into a CommandLine that is either ready to run or carries one usage
 * error. The option constants are shared by the parser's setup and by the readers that query it.
 * ParseCommandLine settles help and version first, then ReadOptions fills the fields step by step
 * and stops at the first problem. The readers report through a QString, empty when all is well,
 * and the order of the steps matters because later ones overwrite, extend or compare what earlier
 * ones stored.
 */
#include "app/measure/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "app/measure/grain_command_line.h"
#include "app/measure/input_list.h"
#include "app/measure/output_clashes.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"
#include "ui/texts.h"

namespace tessivar::measure {
namespace {

const QCommandLineOption kBackground(QStringLiteral("background"),
                                     "Accepted background pick of this colour.", "R,G,B");
const QCommandLineOption kChalk(QStringLiteral("chalk"), "Accepted chalk pick of this colour.",
                                "R,G,B");
// With a default value here, parser.value() gives "csv" when the option is absent, so ReadOptions
// needs no isSet test; --paper works the same way.
const QCommandLineOption kFormat(QStringLiteral("format"), "Output format: csv (default) or text.",
                                 "FORMAT", "csv");
const QCommandLineOption kSave(QStringLiteral("save-analysis"),
                               "Write the analysis file (.tvr) of each measured picture.");
const QCommandLineOption kAnnotate(QStringLiteral("annotate"),
                                   "Write DIR/NAME.png of each input's canvas at the count, and "
                                   "DIR/NAME.grains.png of its grains.",
                                   "DIR");
const QCommandLineOption kReport(QStringLiteral("report"),
                                 "Write DIR/NAME.pdf, the measurement report of each input.",
                                 "DIR");
const QCommandLineOption kReportSummary(QStringLiteral("report-summary"),
                                        "Write one table of every input's figures as a PDF.",
                                        "FILE.pdf");
const QCommandLineOption kPaper(QStringLiteral("paper"), "Report paper: a4 (default) or letter.",
                                "PAPER", "a4");
// Has no default value, because the fallback count comes from ParseCommandLine's caller.
const QCommandLineOption kJobs(QStringLiteral("jobs"),
                               "Measure up to N inputs at once (default: cores).", "N");
const QCommandLineOption kLang(QStringLiteral("lang"),
                               "Interface language: zh or en (default: the system's).", "LANG");
const QCommandLineOption kHelp(QStringList{"h", "help"}, "Show this help.");
const QCommandLineOption kVersion(QStringLiteral("version"), "Show the version.");

// "R,G,B" with each part a decimal byte, as a colour word (red in the low byte).
std::optional<core::ColorWord> ParseColor(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  std::uint8_t bytes[3];
  for (int i = 0; i < 3; ++i) {
    const int value = match.captured(i + 1).toInt();
    // The pattern admits three digits, so 256 to 999 still has to be refused: "300,0,0" matches
    // but is no colour.
    if (value > 255) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(value);
  }
  return core::MakeColorWord(bytes[0], bytes[1], bytes[2]);
}

// Low byte first, the order ParseColor reads, so the text shown can be typed back as an option's
// value.
QString DescribeColor(core::ColorWord c) {
  return QStringLiteral("%1,%2,%3").arg(core::Lo(c)).arg(core::Mid(c)).arg(core::Hi(c));
}

// The pair the window would test, for the message of a rejected pick.
QString DescribePicks(const Picks& picks) {
  // A pick that was not given shows its reset colour.
  return QStringLiteral("background %1 with chalk %2")
      .arg(DescribeColor(picks.background.value_or(core::kResetBackground.color)),
           DescribeColor(picks.chalk.value_or(core::kResetChalk.color)));
}

// Starts from a fresh CommandLine, so nothing read before the error reaches the caller.
CommandLine UsageError(const QString& error) {
  CommandLine line;
  line.action = Action::kUsageError;
  line.error = error;
  return line;
}

// An absent option is a success that leaves `color` empty; false is returned only after `error`
// has been filled.
bool ReadColor(const QCommandLineParser& parser, const QCommandLineOption& option,
               std::optional<core::ColorWord>& color, QString& error) {
  if (!parser.isSet(option)) return true;
  const QString text = parser.value(option);
  color = ParseColor(text);
  if (!color) {
    error = QStringLiteral("--%1 wants R,G,B with three decimal bytes, not \"%2\"")
                .arg(option.names().first(), text);
  }
  return color.has_value();
}

QString ReadReportOptions(const QCommandLineParser& parser, CommandLine& line) {
  // Checked even when no report is asked for, so a bad --paper is an error in every measuring run.
  // Lowering the case lets "A4" pass, whereas --format must match exactly.
  const QString paper = parser.value(kPaper).toLower();
  if (paper != "a4" && paper != "letter") return "--paper is a4 or letter, not \"" + paper + "\"";
  line.options.paper = paper == "a4" ? report::Paper::kA4 : report::Paper::kLetter;
  if (parser.isSet(kReport)) line.options.reportDir = parser.value(kReport);
  if (parser.isSet(kReportSummary)) line.reportSummary = parser.value(kReportSummary);
  // The report's grain table needs every object's record.
  if (line.options.reportDir) line.options.grains.keepObjects = true;
  return {};
}

QString ReadOptions(const QCommandLineParser& parser, CommandLine& line) {
  QString error;
  if (!ReadColor(parser, kBackground, line.options.picks.background, error) ||
      !ReadColor(parser, kChalk, line.options.picks.chalk, error)) {
    return error;
  }
  // Comes after both colours are read, since the check judges them as a pair.
  if (CheckPicks(line.options.picks) == PickCheck::kRejected) {
    return interface_text::FromGbk(ui::texts::kMsgPickRejected) + " (" +
           DescribePicks(line.options.picks) + ")";
  }
  const QString format = parser.value(kFormat);
  if (format != "csv" && format != "text") return "--format is csv or text, not \"" + format + "\"";
  line.format = format == "csv" ? OutputFormat::kCsv : OutputFormat::kText;
  if (parser.isSet(kJobs)) {
    bool ok = false;
    line.jobs = parser.value(kJobs).toInt(&ok);
    // `ok` is false for text that is no number or does not fit an int; the second test catches 0
    // and negative numbers.
    if (!ok || line.jobs < 1) return "--jobs wants a whole number of at least 1";
  }
  line.options.saveAnalysis = parser.isSet(kSave);
  if (parser.isSet(kAnnotate)) line.options.annotateDir = parser.value(kAnnotate);
  GrainCommandLine grains;
  if (const QString grainError = ReadGrainCommandLine(parser, grains); !grainError.isEmpty()) {
    return grainError;
  }
  // Replaces the whole grain options, so anything that adjusts them must run later.
  line.options.grains = grains.options;
  line.grainsFile = grains.grainsFile;
  line.inputs = parser.positionalArguments();
  if (grains.inputsFrom) {
    const InputList listed = ReadInputList(*grains.inputsFrom);
    // A missing list means the reading failed. A list that is merely empty passes here and is
    // caught below if the command line named no input either.
    if (!listed.inputs) return listed.error;
    line.inputs += *listed.inputs;
  }
  if (line.inputs.isEmpty()) return QStringLiteral("no INPUT given");
  // Must follow the assignment of the grain options above, which would otherwise wipe the
  // keepObjects flag that --report sets.
  error = ReadReportOptions(parser, line);
  if (!error.isEmpty()) return error;
  // "-" names no file, so it cannot clash with an output.
  const bool listFile = grains.inputsFrom && *grains.inputsFrom != QStringLiteral("-");
  // Runs last because it compares the complete input list with every output chosen above; its
  // text, empty when nothing clashes, is the result of the whole reading.
  return OutputClash(
      line.inputs, line.options,
      {line.grainsFile, line.reportSummary, listFile ? grains.inputsFrom : std::nullopt});
}

// Every option of the tool; `shown` puts the descriptions in the interface language.
void AddOptions(QCommandLineParser& parser, QString (*shown)(const QString&)) {
  parser.setApplicationDescription(
      shown("Measures the chalk degree of rice pictures (any INPUT not ending in .tvr) and of "
            "saved analysis files (.tvr), exactly as the window would."));
  // Takes the option by value, so translating the description leaves the shared constant as
  // written for the next parser.
  const auto add = [&](QCommandLineOption option) {
    option.setDescription(shown(option.description()));
    parser.addOption(option);
  };
  for (const QCommandLineOption& option : {kBackground, kChalk, kFormat, kSave, kAnnotate, kReport,
                                           kReportSummary, kPaper, kJobs, kLang, kHelp, kVersion}) {
    add(option);
  }
  for (const QCommandLineOption& option : GrainCommandLineOptions()) add(option);
  parser.addPositionalArgument("INPUT", shown("Pictures or analysis files."), "INPUT...");
}

QString AsWritten(const QString& text) {
  return text;
}

// The help in the interface language. Only the help shows the descriptions, so only the
// help looks them up, which spares every other run the lookups' time.
QString HelpText() {
  QCommandLineParser parser;
  AddOptions(parser, interface_text::Shown);
  return parser.helpText();
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, int defaultJobs) {
  QCommandLineParser parser;
  AddOptions(parser, AsWritten);
  // parse() only reports failure, where process() would print the message and exit by itself.
  if (!parser.parse(arguments)) return UsageError(parser.errorText());
  CommandLine line;
  // Answered before ReadOptions, so help and version work without an INPUT or with a bad option
  // value. Help wins when both are given.
  if (parser.isSet(kHelp)) {
    line.action = Action::kHelp;
    line.help = HelpText();
    return line;
  }
  if (parser.isSet(kVersion)) {
    line.action = Action::kVersion;
    return line;
  }
  // Set before ReadOptions, which overwrites it when --jobs is given; a default of 0 becomes 1.
  line.jobs = std::max(defaultJobs, 1);
  if (const QString error = ReadOptions(parser, line); !error.isEmpty()) return UsageError(error);
  line.action = Action::kMeasure;
  return line;
}

}  // namespace tessivar::measure
