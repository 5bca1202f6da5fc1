// The tessivar-measure executable end to end: exit statuses, rows in input order, usage
// errors before any picture is read, and nothing on standard error when it is no
// terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/measure/measure_input.h"
#include "app/measure/measure_sequence.h"
#include "file/analysis_file.h"
#include "interface_text/code_page.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/counted_picture.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

// Runs the built executable as a child process and compares its output with values the test
// process works out for itself, mostly by calling MeasurePicture or MeasureInput on the same
// picture. A test writes its input files into the fixture's temporary directory, passes their
// paths to RunTool and gets the exit status and both output streams back. CSV output goes through
// ParseCsv into rows and fields, while text output is compared line by line. The colours given to
// the library calls must equal the options given to the tool, or the two counts come from
// different settings. The expected exit statuses are 0 for success, 1 when an input failed and 2
// for a usage error.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the tool with LANG set to `locale` and no other locale variable, so the language
// is the one the test expects whatever the machine's.
ToolRun RunTool(const QStringList& arguments, const QString& workingDirectory = QString(),
                const QString& locale = QStringLiteral("zh_CN.UTF-8")) {
  QProcess process;
  // An empty directory leaves the child in the test's own working directory; only the test of a
  // relative input name needs another one.
  if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
  // Starts from the full environment, so that QT_QPA_PLATFORM, which the suite's main sets to
  // offscreen when it is empty, reaches the child too.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // These can outrank LANG when a program looks up its language, so a value inherited from the
  // machine could hide the locale set below.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(variable);
  environment.insert(QStringLiteral("LANG"), locale);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TESSIVAR_MEASURE_EXE), arguments);
  // False after 60 seconds or when the executable cannot be started. The check does not end the
  // function, so the caller still gets a ToolRun and reports its own mismatches as well.
  EXPECT_TRUE(process.waitForFinished(60000));
  // Checked apart from the exit code, because QProcess gives a meaningful exit code only after a
  // normal exit.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  // QProcess keeps the two channels apart by default, which is what lets tests require one of them
  // to be empty while the other holds text.
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// RFC 4180 records: fields split at commas outside quotes, "" inside quotes is one quote.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Begins with one row holding one empty field, so rows.back().back() exists from the first
  // character on. Each branch that opens a row or a field keeps it that way.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A quote inside quotes needs one character of look-ahead: \"a\"\"b\" gives a\"b. The second
      // quote of the pair is skipped, as it would otherwise be taken for the closing one.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      // Opens the next field at once, so a comma at the end of a record yields a last empty field.
      // The blank cells of failed inputs are counted this way.
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // Only CR LF outside quotes ends a record. A lone CR or LF is kept as field text, so output
      // with bare LF line ends would come back as a single row and fail the row counts.
      rows.emplace_back(1);
      ++i;
    } else {
      rows.back().back() += c;
    }
  }
  // The line end after the last record has already opened a new row with one empty field, which is
  // dropped here: \"a,b\" and CR LF gives one row, and empty text gives none.
  if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
  return rows;
}

// The chalk degree with three decimals, padded to `width`, as printf prints it: worked
// out here, apart from the tool's own formatting.
std::string DegreeText(const core::ChalkCount& count, int width) {
  char text[32];
  // Needs grainPixels above zero. The quotient is formed first and multiplied by 100 afterwards,
  // since another order could round differently in the last bit. With 2 chalk pixels of 96 it is
  // 0.020833..., printed as 2.083.
  const double quotient =
      static_cast<double>(count.chalkPixels) / static_cast<double>(count.grainPixels);
  std::snprintf(text, sizeof text, "%*.3f", width, quotient * 100.0);
  return text;
}

// The six columns of the result line, and the 17 of the sample's grain figures.
constexpr std::size_t kColumns = 6 + 18;

// GoogleTest makes a new fixture object for each test, so each has its own directory and names
// such as ok.bmp can be used again without meeting another test's files.
class MeasureToolTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a directory to write to.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Writes a synthetic picture and returns its path; `count` gets what the core counts.
  QString Picture(const QString& name, std::uint64_t seed, const Picks& picks,
                  core::ChalkCount& count) {
    // The seed alone sets one picture apart from another, as the size is fixed. The same canvas is
    // written to disk and then measured.
    core::PictureCanvas canvas =
        tessivar::testing::MakeSyntheticRice({.width = 200, .height = 150, .seed = seed});
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(testing::WriteBmp(canvas, path));
    // Comes after the file is written, because measuring draws outlines into the canvas and the
    // tool must get the unmarked picture. Without a count the caller gets a default ChalkCount,
    // and no failure is reported here.
    count = MeasurePicture(canvas, picks).count.value_or(core::ChalkCount{});
    return path;
  }

  // Removes the directory and all it holds when the fixture is destroyed.
  QTemporaryDir dir_;
};

TEST_F(MeasureToolTest, FailedInputsKeepTheOtherRowsInOrder) {
  // The same colours as in the --background and --chalk options below; change both together.
  const Picks picks{core::MakeColorWord(20, 20, 20), core::MakeColorWord(200, 200, 200)};
  core::ChalkCount first, second;
  // The comma and the quotes in the name force the CSV to quote this field and double its quotes,
  // and the Chinese characters must come through as UTF-8.
  const QString good1 = Picture(QStringLiteral("样品,\"一\".bmp"), 1, picks, first);
  const QString good2 = Picture(QStringLiteral("b.bmp"), 2, picks, second);
  const QString missing = dir_.filePath(QStringLiteral("missing.bmp"));
  const QString broken = dir_.filePath(QStringLiteral("broken.bmp"));
  {
    // The inner scope closes the file, so its bytes are on disk before the tool opens it.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts with the two letters of a BMP signature and goes on with text, so the file exists but
    // cannot be decoded, unlike the missing one.
    file.write("BM not really");
  }
  const ToolRun run = RunTool({"--jobs", "3", "--background", "20,20,20", "--chalk", "200,200,200",
                               good1, missing, good2, broken});
  // One failed input is enough for status 1, even though two others were measured.
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.err, "");  // no progress display: standard error is a pipe
  const auto rows = ParseCsv(run.out);
  ASSERT_EQ(rows.size(), 5u) << run.out;
  // The six columns first, the sample's figures after them.
  ASSERT_EQ(rows[0].size(), kColumns);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
            (std::vector<std::string>{"input", "picture", "grain_pixels", "chalk_pixels",
                                      "chalk_degree", "error"}));
  EXPECT_EQ(rows[0][6], "grains");
  // A failed ASSERT leaves only this lambda, so a row of the wrong length is given up before it is
  // indexed and the other rows are still checked.
  const auto expectRow = [](const std::vector<std::string>& row, const QString& input,
                            const core::ChalkCount& count) {
    ASSERT_EQ(row.size(), kColumns);
    EXPECT_NE(row[6], "");
    EXPECT_EQ(row[0], input.toStdString());
    EXPECT_EQ(row[2], std::to_string(count.grainPixels));
    EXPECT_EQ(row[3], std::to_string(count.chalkPixels));
    EXPECT_EQ(row[4], DegreeText(count, 0));
    EXPECT_EQ(row[5], "");
  };
  expectRow(rows[1], good1, first);
  expectRow(rows[3], good2, second);
  for (const auto& [row, input] : {std::pair{rows[2], missing}, std::pair{rows[4], broken}}) {
    SCOPED_TRACE(input.toStdString());
    ASSERT_EQ(row.size(), kColumns);
    EXPECT_EQ(row[0], input.toStdString());
    // Joins the three cells so that one comparison shows all of them empty: a failed input has
    // blank figures, not zeros.
    EXPECT_EQ(row[2] + row[3] + row[4], "");
    for (std::size_t k = 6; k < kColumns; ++k) EXPECT_EQ(row[k], "") << k;
    EXPECT_NE(row[5].find(input.toStdString()), std::string::npos) << row[5];
  }
}

TEST_F(MeasureToolTest, ManyInputsOnManyJobsComeOutInInputOrder) {
  QStringList inputs;
  std::vector<core::ChalkCount> counts(9);
  for (int i = 0; i < 9; ++i) {
    // The vector already has its nine elements, so the reference passed to Picture stays valid and
    // slot i belongs to input i.
    inputs << Picture(QStringLiteral("p%1.bmp").arg(i), static_cast<std::uint64_t>(i + 30), {},
                      counts[static_cast<std::size_t>(i)]);
  }
  const ToolRun run = RunTool(QStringList{"--format", "text", "--jobs", "4"} + inputs);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The result line in UTF-8, as the window shows it, each followed by the grain line.
  std::string decoded;
  for (int i = 0; i < 9; ++i) {
    const core::ChalkCount& c = counts[static_cast<std::size_t>(i)];
    decoded += inputs[i].toStdString() + "\t米粒共： " + std::to_string(c.grainPixels) +
               " 单位,垩白共： " + std::to_string(c.chalkPixels) + " 单位,垩白度为： " +
               DegreeText(c, 5) + "%！\n";
    // Has no line end, because the loop below cuts each grain line right after this label and
    // drops its newline too.
    decoded += inputs[i].toStdString() + "\t粒数： ";
  }
  std::string lines;
  std::size_t at = 0;
  // Walks the output newline by newline. Text after the last newline would not be looked at, so
  // the comparison covers finished lines only.
  for (std::size_t end = run.out.find('\n'); end != std::string::npos;
       at = end + 1, end = run.out.find('\n', at)) {
    const std::string line = run.out.substr(at, end - at + 1);
    // Of each grain line only its start: its figures are checked elsewhere.
    lines += line.find("\t粒数： ") != std::string::npos
                 ? line.substr(0, line.find("\t粒数： ") + std::string("\t粒数： ").size())
                 : line;
  }
  // One comparison of the whole text covers the order of the inputs, the pairing of result and
  // grain lines, and the absence of extra lines.
  EXPECT_EQ(lines, decoded);
}

TEST_F(MeasureToolTest, UsageErrorsStopBeforeAnyInput) {
  core::ChalkCount unused;
  const QString picture = Picture(QStringLiteral("ok.bmp"), 4, {}, unused);
  // A folder inside a picture cannot be made.
  const std::string blocked = picture.toStdString() + "/sub";
  struct Case {
    QStringList arguments;
    std::string message;
  };
  // Blue, green and red may be at most 90 for the background, so 91 is refused; chalk 60 over
  // black is refused where 61 would pass. The last case names one picture by two spellings that
  // reduce to the same path, which is an error together with --annotate.
  const Case cases[] = {
      {{"--background", "91,0,0", picture}, "错误！垩白设置错误，请重新设置！"},
      {{"--chalk", "60,60,60", picture}, "错误！垩白设置错误，请重新设置！"},
      {{"--background", "40,40,40", "--chalk", "100,100,100", picture},
       "错误！垩白设置错误，请重新设置！"},
      {{"--background", "1,2", picture}, "R,G,B"},
      {{"--chalk", "256,0,0", picture}, "R,G,B"},
      {{"--format", "xml", picture}, "--format"},
      {{"--jobs", "0", picture}, "--jobs"},
      {{"--jobs", "many", picture}, "--jobs"},
      {{"--no-such-option", picture}, "no-such-option"},
      {{}, "INPUT"},
      {{"--annotate", dir_.path(), picture, dir_.filePath("sub/../ok.bmp")}, "--annotate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Runs under the default Chinese locale, so the colour errors are looked for in Chinese and
    // the others by an option or argument name.
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Nearly every case also names a readable picture, so an empty standard output shows that no
    // row was written for it.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST_F(MeasureToolTest, SavedAnalysisOfARelativeNameStoresTheAbsolutePath) {
  const Picks picks{std::nullopt, core::MakeColorWord(190, 190, 190)};
  core::ChalkCount count;
  // The returned path is not used: the tool gets the bare name and has to resolve it against its
  // working directory, which is set to dir_.
  Picture(QStringLiteral("第1批.bmp"), 6, picks, count);
  const ToolRun run = RunTool(
      {"--chalk", "190,190,190", "--save-analysis", QStringLiteral("第1批.bmp")}, dir_.path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto record = file::ReadAnalysisFile(
      QFile::encodeName(dir_.filePath(QStringLiteral("第1批.tvr"))).toStdString());
  ASSERT_TRUE(record);
  // No background was picked, and the record then holds word 0, which is black.
  EXPECT_EQ(record->backgroundWord, 0u);
  EXPECT_EQ(record->chalkWord, *picks.chalk);
  EXPECT_EQ(record->picturePath,
            interface_text::PathToFileBytes(
                QDir(dir_.path()).absoluteFilePath(QStringLiteral("第1批.bmp"))));
  // The stored line is GBK, so it is decoded before it is compared with the UTF-8 literals.
  EXPECT_EQ(interface_text::FromGbk(record->resultLine).toStdString(),
            "米粒共： " + std::to_string(count.grainPixels) + " 单位,垩白共： " +
                std::to_string(count.chalkPixels) + " 单位,垩白度为： " + DegreeText(count, 5) +
                "%！");
  // The record must be the only new file in the folder. entryList sorts by name by default, which
  // puts .bmp before .tvr.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("第1批.bmp"), QStringLiteral("第1批.tvr")}));
}

TEST_F(MeasureToolTest, TextAndMessagesFollowTheLanguageTheCsvDoesNot) {
  const Picks picks{core::MakeColorWord(20, 20, 20), core::MakeColorWord(200, 200, 200)};
  core::ChalkCount count;
  const QString good = Picture(QStringLiteral("a.bmp"), 3, picks, count);
  // Measured in this process to get the grain figures, which Picture does not return. The
  // reference taken below points into this result, so it has to stay alive to the end of the test.
  const InputResult alone = MeasureInput(good, {.picks = picks});
  ASSERT_TRUE(alone.grains);
  const core::SampleFigures& sample = alone.grains->sample;
  const QString missing = dir_.filePath(QStringLiteral("missing.bmp"));
  const QStringList inputs{"--background", "20,20,20", "--chalk", "200,200,200", good, missing};
  const std::string figures[] = {std::to_string(count.grainPixels),
                                 std::to_string(count.chalkPixels), DegreeText(count, 5)};
  // The result line, the start of the sample line, the reason of the missing picture.
  const std::string english[] = {
      "Grain: " + figures[0] + " units, chalk: " + figures[1] +
          " units, chalk degree: " + figures[2] + "%!",
      "Grains: " + std::to_string(sample.grains) +
          ", chalky grains: " + std::to_string(sample.chalkyGrains) + ", ",
      "Cannot load the picture \"" + missing.toStdString() + "\": the file does not exist."};
  const std::string chinese[] = {"米粒共： " + figures[0] + " 单位,垩白共： " + figures[1] +
                                     " 单位,垩白度为： " + figures[2] + "%！",
                                 "粒数： " + std::to_string(sample.grains) + " 粒,垩白粒： " +
                                     std::to_string(sample.chalkyGrains) + " 粒,",
                                 "不能读取图片“" + missing.toStdString() + "”：文件不存在。"};
  struct Case {
    const char* name;
    QStringList lang;
    QString locale;
    // Points to one of the two arrays above and also serves as the language mark, compared by
    // address further down.
    const std::string* lines;
  };
  const Case cases[] = {
      {"LANG Chinese", {}, "zh_CN.UTF-8", chinese},
      {"LANG English", {}, "en_GB.UTF-8", english},
      {"--lang en over a Chinese LANG", {"--lang", "en"}, "zh_CN.UTF-8", english},
      {"--lang=zh over C", {"--lang=zh"}, "C", chinese},
  };
  std::string firstCsv;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun text = RunTool(c.lang + QStringList{"--format", "text"} + inputs, {}, c.locale);
    EXPECT_EQ(text.exitCode, 1);
    const QStringList lines = QString::fromStdString(text.out).split('\n');
    // Three lines and the empty piece after the last newline: result and grain line of the good
    // picture, then the single line with the reason for the missing one.
    ASSERT_EQ(lines.size(), 4) << text.out;
    EXPECT_EQ(lines[0].toStdString(), good.toStdString() + "\t" + c.lines[0]);
    EXPECT_TRUE(lines[1].startsWith(good + "\t" + QString::fromStdString(c.lines[1])))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2].toStdString(), missing.toStdString() + "\t" + c.lines[2]);
    if (c.lines == english) {
      // The range covers CJK punctuation and the common ideographs, so a label left untranslated
      // in the part the prefix check does not reach is still found.
      EXPECT_FALSE(lines[1].contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]"))))
          << lines[1].toStdString();
    }
    const ToolRun csv = RunTool(c.lang + inputs, {}, c.locale);
    EXPECT_EQ(csv.exitCode, 1);
    // The first case's output becomes the reference. Later cases must match it byte for byte,
    // whatever their locale or --lang.
    if (firstCsv.empty()) firstCsv = csv.out;
    EXPECT_EQ(csv.out, firstCsv);
  }
  // The CSV keeps the reason as the tool writes it, in no translation.
  EXPECT_NE(firstCsv.find("the file does not exist"), std::string::npos) << firstCsv;
}

TEST_F(MeasureToolTest, UsageErrorsAndHelpAreInTheLanguage) {
  core::ChalkCount unused;
  const QString picture = Picture(QStringLiteral("ok.bmp"), 4, {}, unused);
  // A folder inside a picture cannot be made.
  const std::string blocked = picture.toStdString() + "/sub";
  struct Case {
    QStringList arguments;
    QString locale;
    std::string message;
  };
  // With only a background given, the message still names a chalk colour, 255,255,255, the value
  // used when none is picked. Most of the expected texts are fragments, searched for anywhere in
  // standard error.
  const Case cases[] = {
      {{"--background", "91,0,0", picture},
       "en_US.UTF-8",
       "Error! Wrong chalk setting, please set it again! (background 91,0,0 with chalk "
       "255,255,255)\nTry 'tessivar-measure --help'."},
      {{"--background", "91,0,0", picture},
       "zh_CN.UTF-8",
       "错误！垩白设置错误，请重新设置！（背景 91,0,0，垩白 255,255,255）"},
      {{"--format", "xml", picture}, "zh_CN.UTF-8", "--format 只能是 csv 或 text，而不是“xml”"},
      {{"--format", "xml", picture}, "en_US.UTF-8", "--format is csv or text, not \"xml\""},
      {{"--report", QString::fromStdString(blocked), picture},
       "zh_CN.UTF-8",
       "--report：不能创建文件夹“" + blocked + "”"},
      {{"--annotate", QString::fromStdString(blocked), picture},
       "zh_CN.UTF-8",
       "--annotate：不能创建文件夹“" + blocked + "”"},
      // Qt's own message in Qt's own Chinese.
      {{"--no-such-option", picture}, "zh_CN.UTF-8", "未知选项“no-such-option”。"},
      {{"--lang", "fr", picture}, "en_US.UTF-8", "--lang is zh or en, not \"fr\""},
      {{"--lang", "fr", picture}, "zh_CN.UTF-8", "--lang 只能是 zh 或 en，而不是“fr”"},
  };
  for (const Case& c : cases) {
    // The locale is part of the trace because the same arguments appear under two languages.
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " under " + c.locale.toStdString());
    const ToolRun run = RunTool(c.arguments, {}, c.locale);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Help goes to standard output, unlike the usage errors above, and is checked for the tool's own
  // option text as well as the options heading.
  const ToolRun help = RunTool({"--help"}, {}, QStringLiteral("zh_CN.UTF-8"));
  EXPECT_NE(help.out.find("为每张测定的图片写出垩白分析文件（.tvr）。"), std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("选项："), std::string::npos);
}

TEST_F(MeasureToolTest, HelpAndVersionSucceed) {
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--save-analysis"), std::string::npos);
  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix test
  // and leaves the version itself open.
  EXPECT_EQ(version.out.rfind("tessivar-measure ", 0), 0u);
}

TEST_F(MeasureToolTest, ColourOptionsGiveTheCountsWorkedOutByHand) {
  // The counts are worked out in tests/support/counted_picture.h. Its background is blue
  // 90 and its chalk colours have three different bytes, so reading R,G,B in any other
  // order changes the counts.
  const QString path = dir_.filePath(QStringLiteral("counted.bmp"));
  // Stops the test here if the picture cannot be written, since each case below reads this one
  // file.
  ASSERT_TRUE(testing::WriteBmp(tessivar::testing::CountedPicture(), path));
  struct Case {
    QStringList options;
    std::vector<std::string> counts;  // grain_pixels, chalk_pixels, chalk_degree
  };
  // The degrees follow from the counts: 2 of 160 is 1.250, 2 of 96 is 2.083, 8 of 96 is 8.333 and
  // 6 of 160 is 3.750. Picking the background takes 64 pixels out of the grain, and an explicit
  // white chalk gives the same counts as no chalk option.
  const Case cases[] = {
      {{}, {"160", "2", "1.250"}},
      {{"--background", "0,0,90"}, {"96", "2", "2.083"}},
      {{"--background", "0,0,90", "--chalk", "250,200,150"}, {"96", "8", "8.333"}},
      {{"--chalk", "150,200,250"}, {"160", "6", "3.750"}},
      {{"--background", "0,0,90", "--chalk", "255,255,255"}, {"96", "2", "2.083"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const ToolRun run = RunTool(c.options + QStringList{path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    // Has to be fatal, as the iterators below reach five cells into the row.
    ASSERT_EQ(rows[1].size(), kColumns);
    // Cells 2 to 4, compared as text, so the three decimals of the degree are checked too.
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 2, rows[1].begin() + 5), c.counts);
    EXPECT_EQ(rows[1][5], "");
  }
}

}  // namespace
}  // namespace tessivar::measure
