// tessivar-measure's PDF outputs end to end: a report per input and a summary of the
// run, read back with pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "app/measure/measure_sequence.h"
#include "core/grains/grain_analysis.h"
#include "core/result_line.h"
#include "interface_text/code_page.h"
#include "tests/app/measure/picture_files.h"
#include "tests/report/pdf_tools.h"
#include "tests/support/synthetic_rice.h"
#include "ui/texts.h"

namespace tessivar::measure {
namespace {

using report::testing::PdfText;
using report::testing::ReadPdfInfo;
using report::testing::Squeezed;

class ReportOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Runs the tool in the temporary folder with the Chinese interface the reports are read
  // in; its exit code.
  int Run(const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TESSIVAR_MEASURE_EXE), QStringList{"--lang", "zh"} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    err = process.readAllStandardError();
    return process.exitCode();
  }

  // A synthetic picture NAME in the folder; its result line as the window shows it.
  QString Picture(const QString& name, std::uint64_t seed) {
    core::PictureCanvas canvas =
        tessivar::testing::MakeSyntheticRice({.width = 240, .height = 180, .seed = seed});
    EXPECT_TRUE(testing::WriteBmp(canvas, dir.filePath(name)));
    figures.push_back(core::AnalyzeGrains({canvas.Pixels(), canvas.Width(), canvas.Height()},
                                          core::SplitBackground(*kPicks.background),
                                          core::kTolerance, core::SplitChalk(*kPicks.chalk))
                          .value_or(core::GrainAnalysis{})
                          .sample);
    const Measurement measured = MeasurePicture(canvas, kPicks);
    EXPECT_TRUE(measured.count);
    counts.push_back(measured.count.value_or(core::ChalkCount{}));
    return interface_text::FromGbk(core::ResultLine(counts.back()));
  }

  QString Text(const QString& name) { return Squeezed(PdfText(dir.filePath(name))); }

  const Picks kPicks{core::MakeColorWord(20, 20, 20), core::MakeColorWord(200, 200, 200)};
  const QStringList kPickArguments = {"--background", "20,20,20", "--chalk", "200,200,200"};
  QTemporaryDir dir;
  std::vector<core::ChalkCount> counts;
  // The core's grain-by-grain figures of each picture, before any mark.
  std::vector<core::SampleFigures> figures;
  QByteArray err;
};

TEST_F(ReportOutputTest, AReportPerInputAndOneSummaryOfTheRun) {
  const QString first = Picture(QStringLiteral("a.bmp"), 3);
  const QString second = Picture(QStringLiteral("b.bmp"), 4);
  const int exit = Run(kPickArguments + QStringList{"--report", "reports", "--report-summary",
                                                    "run.pdf", "a.bmp", "missing.bmp", "b.bmp"});
  EXPECT_EQ(exit, 1) << err.toStdString();  // missing.bmp failed
  // Nothing but the two reports: no temporary file left, none for the missing picture.
  EXPECT_EQ(QDir(dir.filePath("reports")).entryList(QDir::Files),
            (QStringList{"a.bmp.pdf", "b.bmp.pdf"}));
  for (const auto& [name, line] :
       {std::pair{QStringLiteral("a.bmp"), first}, std::pair{QStringLiteral("b.bmp"), second}}) {
    SCOPED_TRACE(name.toStdString());
    const QString text = Text("reports/" + name + ".pdf");
    EXPECT_TRUE(text.contains(Squeezed(line))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("图片：") + dir.filePath(name))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("背景颜色：R,G,B20,20,20")));
    // The picked chalk colour is its own threshold: none shown beside it.
    EXPECT_TRUE(text.contains(QStringLiteral("垩白颜色：R,G,B200,200,200")) &&
                !text.contains(QStringLiteral("阈值")));
    EXPECT_TRUE(text.contains(QStringLiteral("分析文件：无")));
    const core::SampleFigures& f = figures[name == "a.bmp" ? 0 : 1];
    EXPECT_TRUE(text.contains(QStringLiteral("米粒数%1").arg(f.grains)));
    EXPECT_TRUE(text.contains(QStringLiteral("垩白粒数%1").arg(f.chalkyGrains)));
    EXPECT_TRUE(
        text.contains(QStringLiteral("垩白粒率%1%").arg(f.chalkyGrainRate.value_or(0), 0, 'f', 3)));
    EXPECT_TRUE(text.contains(QStringLiteral("逐粒数据")));
  }
  const QString summary = Text("run.pdf");
  for (std::size_t i = 0; i < 2; ++i) {
    const core::ChalkCount& c = counts[i];
    const core::SampleFigures& f = figures[i];
    // Input, the line's counts and degree, grains, chalky grains and the rate.
    const QString row =
        QStringLiteral("%1.bmp%2%3%4%5%6%7")
            .arg(QChar(u'a' + static_cast<char16_t>(i)))
            .arg(c.grainPixels)
            .arg(c.chalkPixels)
            .arg(QString::fromStdString(core::FormatFixed3(core::ChalkDegree(c), 0)))
            .arg(f.grains)
            .arg(f.chalkyGrains)
            .arg(f.chalkyGrainRate.value_or(0), 0, 'f', 3);
    EXPECT_TRUE(summary.contains(row)) << row.toStdString() << "\n" << summary.toStdString();
  }
  // The failed input has its row, in input order, with (the start of) its reason.
  const qsizetype missing = summary.indexOf(QStringLiteral("missing.bmp不能读取图片"));
  EXPECT_GT(missing, summary.indexOf(QStringLiteral("a.bmp")));
  EXPECT_LT(missing, summary.indexOf(QStringLiteral("b.bmp")));
  EXPECT_TRUE(summary.contains(QStringLiteral("输入数：3")));
}

TEST_F(ReportOutputTest, AnInputWhoseCountFailedGetsAReportSayingSoWithTheReason) {
  // All background: no grain pixel.
  core::PictureCanvas canvas = tessivar::testing::MakeSyntheticRice(
      {.width = 60, .height = 40, .seed = 1, .chalkyShare = 0, .touchingShare = 0});
  for (core::ColorWord& pixel : canvas.Pixels()) pixel = core::MakeColorWord(0, 0, 0);
  ASSERT_TRUE(testing::WriteBmp(canvas, dir.filePath("black.bmp")));
  EXPECT_EQ(Run({"--report", ".", "black.bmp"}), 1);
  const QString text = Text("black.bmp.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("未统计："))) << text.toStdString();
  EXPECT_TRUE(text.contains(Squeezed(interface_text::FromGbk(ui::texts::kMsgNoGrain))));
  EXPECT_FALSE(text.contains(QStringLiteral("米粒共")));
  // Without picks: Open picture's white chalk colour, compared with 159.
  EXPECT_TRUE(text.contains(QStringLiteral("垩白颜色：R,G,B255,255,255（阈值159,159,159）")));
}

TEST_F(ReportOutputTest, TheReasonsOfFailedInputsAreInTheReportsLanguage) {
  core::PictureCanvas canvas = tessivar::testing::MakeSyntheticRice(
      {.width = 60, .height = 40, .seed = 1, .chalkyShare = 0, .touchingShare = 0});
  for (core::ColorWord& pixel : canvas.Pixels()) pixel = core::MakeColorWord(0, 0, 0);
  ASSERT_TRUE(testing::WriteBmp(canvas, dir.filePath("black.bmp")));
  struct Case {
    const char* language;
    QString noGrain;
    // The start of each row of the summary, whose reasons are cut to their cell.
    QString noGrainRow;
    QString missingRow;
  };
  const Case cases[] = {
      {"zh", QStringLiteral("警告！背景颜色设置错误，请重新选择背景颜色！"),
       QStringLiteral("black.bmp警告！背景"), QStringLiteral("missing.bmp不能读取图片")},
      {"en",
       QStringLiteral("Warning! Wrong background colour, please choose the background colour "
                      "again!"),
       QStringLiteral("black.bmpWarning!"), QStringLiteral("missing.bmpCannotload")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(Run({"--lang", c.language, "--report", c.language, "--report-summary",
                   QStringLiteral("%1.pdf").arg(c.language), "black.bmp", "missing.bmp"}),
              1);
    const QString report = Text(QStringLiteral("%1/black.bmp.pdf").arg(c.language));
    EXPECT_TRUE(report.contains(Squeezed(c.noGrain))) << report.toStdString();
    const QString summary = Text(QStringLiteral("%1.pdf").arg(c.language));
    EXPECT_TRUE(summary.contains(c.noGrainRow)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(c.missingRow)) << summary.toStdString();
  }
}

TEST_F(ReportOutputTest, AReportThatCannotBeWrittenIsSaidInTheLanguage) {
  Picture(QStringLiteral("a.bmp"), 7);
  // A folder where the file should go, named like a word the catalogs know.
  ASSERT_TRUE(QDir(dir.path()).mkpath("report"));
  struct Case {
    const char* language;
    std::string message;
  };
  // Found before any input is measured, as an unwritable grain file is.
  const Case cases[] = {
      {"zh",
       "tessivar-measure: --report-summary：不能写“report”\n请运行“tessivar-measure "
       "--help”查看用法。\n"},
      {"en",
       "tessivar-measure: --report-summary: cannot write \"report\"\nTry 'tessivar-measure "
       "--help'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(Run({"--lang", c.language, "--report-summary", "report", "a.bmp"}), 2);
    EXPECT_EQ(err.toStdString(), c.message);
  }
}

TEST_F(ReportOutputTest, TheReportNamesTheAnalysisFileSavedOrRead) {
  const QString line = Picture(QStringLiteral("a.bmp"), 5);
  ASSERT_EQ(Run(kPickArguments + QStringList{"--save-analysis", "--report", "saved", "a.bmp"}), 0)
      << err.toStdString();
  EXPECT_TRUE(Text("saved/a.bmp.pdf").contains(QStringLiteral("分析文件：a.tvr")));
  ASSERT_EQ(Run({"--report", "reread", "a.tvr"}), 0) << err.toStdString();
  const QString reread = Text("reread/a.tvr.pdf");
  EXPECT_TRUE(reread.contains(QStringLiteral("分析文件：a.tvr"))) << reread.toStdString();
  EXPECT_TRUE(reread.contains(Squeezed(line)));
}

// A name with an escape sequence and a line feed prints as text on one line, in the report
// and in the summary's rows, as on the terminal.
TEST_F(ReportOutputTest, ControlCharactersInNamesPrintEscaped) {
  const QString name = QStringLiteral("a\x1b[2J\nb.bmp");
  Picture(name, 8);
  ASSERT_EQ(Run({"--report", "r", "--report-summary", "s.pdf", name}), 0) << err.toStdString();
  for (const QString& pdf : {QStringLiteral("r/a\x1b[2J\nb.bmp.pdf"), QStringLiteral("s.pdf")}) {
    SCOPED_TRACE(pdf.toStdString());
    const QString text = PdfText(dir.filePath(pdf));
    EXPECT_FALSE(text.contains(QChar(0x1b)));
    EXPECT_TRUE(Squeezed(text).contains(QStringLiteral("a\\x1b[2J\\x0ab.bmp")))
        << text.toStdString();
  }
}

TEST_F(ReportOutputTest, PaperAndUsageErrors) {
  Picture(QStringLiteral("a.bmp"), 6);
  ASSERT_EQ(Run({"--paper", "letter", "--report", ".", "--report-summary", "s.pdf", "a.bmp"}), 0);
  EXPECT_TRUE(ReadPdfInfo(dir.filePath("a.bmp.pdf")).pageSize.contains("letter"));
  // The summary is landscape: 792 x 612 points.
  EXPECT_TRUE(ReadPdfInfo(dir.filePath("s.pdf")).pageSize.startsWith("792 x 612"))
      << ReadPdfInfo(dir.filePath("s.pdf")).pageSize.toStdString();
  ASSERT_TRUE(QDir(dir.path()).mkpath("x"));
  ASSERT_TRUE(QFile::copy(dir.filePath("a.bmp"), dir.filePath("x/a.bmp")));
  struct Case {
    const char* name;
    QStringList arguments;
  };
  for (const Case& c : {Case{"paper b5", {"--paper", "b5", "--report", "r", "a.bmp"}},
                        Case{"same report twice", {"--report", "r", "a.bmp", "x/a.bmp"}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.arguments), 2);
    EXPECT_FALSE(QDir(dir.filePath("r")).exists());
  }
}

}  // namespace
}  // namespace tessivar::measure
