// Whole reports rendered to PDF and read back: the text a lab would check, the pages and
// their size, and the pages as PNG screenshots in the build folder.
#include "report/report_pdf.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/measure/measure_sequence.h"
#include "core/color_settings.h"
#include "core/result_line.h"
#include "interface_text/code_page.h"
#include "platform/qt/picture_loader.h"
#include "report/canvas_image.h"
#include "tests/report/pdf_tools.h"
#include "tests/support/report_fixture.h"

namespace tessivar::report {
namespace {

using testing::PdfPagesToPng;
using testing::PdfText;
using testing::ReadPdfInfo;
using testing::Squeezed;
using testing::WritePdf;

// The line the window shows for the sample with these picks.
const QString kSampleLine =
    QStringLiteral("米粒共： 13950 单位,垩白共： 1905 单位,垩白度为： 13.656%！");

// The one grain of the sample, its lengths chosen so each prints a distinct text; with
// one chalky grain, size, degree and area chalkiness are alike (the figure rows' own
// test tells them apart).
core::GrainAnalysis SingleGrainAnalysis() {
  core::GrainObject grain;
  grain.number = 1;
  grain.x = 120;
  grain.y = 40;
  grain.area = 13950;
  grain.chalkArea = 1905;
  grain.chalkShare = 1905.0 / 13950.0;
  grain.chalky = true;
  grain.length = 180.0;
  grain.width = 96.0;
  grain.lengthMm = 15.24;
  grain.widthMm = 8.128;
  core::GrainAnalysis analysis;
  analysis.objects = {grain};
  analysis.sample = {.grains = 1,
                     .chalkyGrains = 1,
                     .chalkyGrainRate = 100.0,
                     .chalkSize = 13.656,
                     .chalkinessDegree = 13.656,
                     .areaChalkiness = 13.656,
                     .meanLength = 180.0,
                     .meanWidth = 96.0,
                     .meanRatio = 1.875,
                     .meanLengthMm = 15.24,
                     .meanWidthMm = 8.128,
                     .edgeObjects = 0,
                     .specks = 2,
                     .clusters = 0,
                     .clusterGrains = 0,
                     .referenceArea = 13950,
                     .dotsPerInch = 300};
  return analysis;
}

class ReportPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    platform::qt::PictureLoad load =
        platform::qt::LoadPicture(QStringLiteral(TESSIVAR_SAMPLES "/single-grain.bmp"));
    ASSERT_TRUE(load.canvas) << load.error.toStdString();
    canvas = std::move(*load.canvas);
    asLoaded = *core::PictureCanvas::CopyOf(canvas);
    const measure::Measurement measured = measure::MeasurePicture(
        canvas, {core::MakeColorWord(5, 5, 5), core::MakeColorWord(150, 150, 150)});
    ASSERT_TRUE(measured.count);
    resultLine = interface_text::FromGbk(core::ResultLine(*measured.count));
  }

  // Renders `content` to NAME.pdf in the temporary folder; its path.
  QString Render(const ReportContent& content, Paper paper, const QString& name) {
    const std::optional<QByteArray> pdf = ReportPdf(content, paper);
    EXPECT_TRUE(pdf);
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(pdf && WritePdf(*pdf, path));
    return path;
  }

  QTemporaryDir folder;
  core::PictureCanvas canvas;
  core::PictureCanvas asLoaded;
  QString resultLine;
  core::GrainAnalysis analysis = SingleGrainAnalysis();
};

TEST_F(ReportPdfTest, SampleReportCarriesTheResultLineTheSettingsAndTheFigures) {
  ASSERT_EQ(resultLine, kSampleLine);
  ReportContent content =
      tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, &analysis);
  content.dotsPerInch = 300;
  // No channel alike, so each is seen in its place, and thresholds apart from the colour.
  content.chalk = QColor(250, 200, 150);
  content.chalkThresholds = QColor(240, 190, 140);
  const QString path = Render(content, Paper::kA4, QStringLiteral("single-grain"));
  const QString text = Squeezed(PdfText(path));
  const QStringList expected = {
      Squeezed(kSampleLine),
      QStringLiteral("Tessivar垩白度测定报告"),
      QStringLiteral("Tessivar1.0.0"),
      QStringLiteral("报告时间：2026-12-2214:30:05"),
      QStringLiteral("图片：single-grain.bmp"),
      // 25.4 / 300 mm per pixel.
      Squeezed(QStringLiteral("尺寸：%1 × %2 像素（%3 × %4 mm，300 dpi）")
                   .arg(canvas.Width())
                   .arg(canvas.Height())
                   .arg(canvas.Width() * 25.4 / 300, 0, 'f', 1)
                   .arg(canvas.Height() * 25.4 / 300, 0, 'f', 1)),
      QStringLiteral("分析文件：无"),
      QStringLiteral("背景颜色：R,G,B5,5,5"),
      QStringLiteral("垩白颜色：R,G,B250,200,150（阈值240,190,140）"),
      QStringLiteral("米粒数1"),
      QStringLiteral("垩白粒数1"),
      QStringLiteral("垩白粒率100.000%"),
      QStringLiteral("垩白大小13.656%"),
      QStringLiteral("垩白度13.656%"),
      QStringLiteral("面积垩白度13.656%"),
      QStringLiteral("平均粒长15.240mm（180.000像素）"),
      QStringLiteral("平均粒宽8.128mm（96.000像素）"),
      QStringLiteral("平均长宽比1.875"),
      QStringLiteral("未计入的对象边缘0，碎屑2，粘连0"),
      QStringLiteral("垩白比例分布（每粒，%）"),
      QStringLiteral("粒长分布（mm）"),
      // The table row: number, status, x, y, area, chalk area, share %, chalky, length,
      // width, and the two mm columns, with the window's table's decimals.
      QStringLiteral("1米粒12040139501905") + QStringLiteral("13.656是180.096.015.248.13"),
      QStringLiteral("第1页，共2页"),
      QStringLiteral("第2页，共2页"),
  };
  for (const QString& line : expected) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_TRUE(text.contains(line)) << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("未统计")));
  const testing::PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 2);
  EXPECT_TRUE(info.pageSize.contains(QStringLiteral("A4"))) << info.pageSize.toStdString();
  const QStringList pages =
      PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-single-grain"), 100);
  EXPECT_EQ(pages.size(), 2);
}

TEST_F(ReportPdfTest, TheSampleWithItsOwnGrainAnalysisPrintsEveryFigureInMm) {
  core::GrainOptions options;
  options.dotsPerInch = 300;
  const std::optional<core::GrainAnalysis> measured =
      core::AnalyzeGrains({asLoaded.Pixels(), asLoaded.Width(), asLoaded.Height()},
                          core::SplitBackground(core::MakeColorWord(5, 5, 5)), core::kTolerance,
                          core::SplitChalk(core::MakeColorWord(150, 150, 150)), options);
  ASSERT_TRUE(measured);
  // The photograph holds one whole chalky grain.
  ASSERT_EQ(measured->sample.grains, 1);
  ASSERT_EQ(measured->sample.chalkyGrains, 1);
  ReportContent content =
      tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, &*measured);
  content.dotsPerInch = 300;
  const QString path = Render(content, Paper::kA4, QStringLiteral("single-grain-measured"));
  const QString text = Squeezed(PdfText(path));
  // The grain's shape, 13,948 pixels (and the two specks of a pixel left out), as the
  // analysis measures it; its chalk figures as their rule gives them, three decimals.
  // 207.304 pixels at 300 dpi are 17.552 mm, 87.226 are 7.385 mm.
  const QString chalk = QStringLiteral("\\d+\\.\\d{3}%");
  const QStringList expected = {
      QStringLiteral("米粒数1"),
      QStringLiteral("垩白粒数1"),
      QStringLiteral("垩白粒率100\\.000%"),
      QStringLiteral("垩白大小") + chalk,
      QStringLiteral("垩白度") + chalk,
      QStringLiteral("面积垩白度") + chalk,
      QStringLiteral("平均粒长17\\.552mm（207\\.304像素）"),
      QStringLiteral("平均粒宽7\\.385mm（87\\.226像素）"),
      QStringLiteral("平均长宽比2\\.377"),
      QStringLiteral("未计入的对象边缘0，碎屑2，粘连0"),
      QStringLiteral("粒长分布（mm）"),
      // Number, status, x, y, area, chalk area, share, chalky, length, width, in mm.
      QStringLiteral("1米粒18315113948\\d+\\d+\\.\\d{3}是207\\.387\\.217\\.557\\.39"),
  };
  for (const QString& pattern : expected) {
    SCOPED_TRACE(pattern.toStdString());
    EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << text.toStdString();
  }
  EXPECT_EQ(
      PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-single-grain-measured"), 100)
          .size(),
      2);
}

// A name may hold control characters (a line feed, an escape sequence): the header, the
// footer and the table's title show them escaped as the terminal does, on one line, and
// no text of any page runs past the 15 mm margins, however long the name.
TEST_F(ReportPdfTest, NamesShowControlCharactersEscapedAndStayInsideTheMargins) {
  ReportContent content =
      tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, &analysis);
  const QString longName =
      QStringLiteral("sample-") + QString(QStringLiteral("0123456789")).repeated(19);
  content.pictureName = QStringLiteral("/lab/day\n2/") + longName + QStringLiteral("\r\x1b[2J.bmp");
  content.analysisFile = QStringLiteral("/lab/a\tb.tvr");
  const QString path = Render(content, Paper::kA4, QStringLiteral("control-name"));
  const QString text = PdfText(path);
  EXPECT_FALSE(text.contains(QChar(0x1b)));
  EXPECT_FALSE(text.contains(QChar(u'\r')));
  const QString squeezed = Squeezed(text);
  EXPECT_TRUE(squeezed.contains(QStringLiteral("图片：/lab/day\\x0a2/sample-0123")))
      << squeezed.toStdString();
  EXPECT_TRUE(squeezed.contains(QStringLiteral("分析文件：/lab/a\\x09b.tvr")));
  // The name's end, escaped: in the header, the table's title and both footers.
  EXPECT_EQ(squeezed.count(QStringLiteral("789\\x0d\\x1b[2J.bmp")), 4) << squeezed.toStdString();
  const double marginPoints = 15 / 25.4 * 72;
  const QList<testing::PdfWord> words = testing::PdfWords(path);
  ASSERT_FALSE(words.isEmpty());
  for (const testing::PdfWord& word : words) {
    SCOPED_TRACE(QStringLiteral("page %1: %2").arg(word.page).arg(word.text).toStdString());
    EXPECT_GE(word.xMin, marginPoints - 0.5);
    EXPECT_LE(word.xMax, word.pageWidth - marginPoints + 0.5);
  }
  EXPECT_EQ(
      PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-control-name"), 100).size(),
      2);
}

TEST_F(ReportPdfTest, BeforeStartStatisticsTheReportSaysNoCountWasMade) {
  ReportContent content =
      tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, &analysis);
  content.counted = false;
  const QString path = Render(content, Paper::kA4, QStringLiteral("no-count"));
  const QString text = Squeezed(PdfText(path));
  EXPECT_TRUE(text.contains(QStringLiteral("未统计："))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("背景颜色：R,G,B5,5,5")));
  // Neither the line nor any figure of a count that was not made.
  for (const QString& absent : {Squeezed(kSampleLine), QStringLiteral("垩白粒率"),
                                QStringLiteral("粒长分布"), QStringLiteral("逐粒数据")}) {
    SCOPED_TRACE(absent.toStdString());
    EXPECT_FALSE(text.contains(absent));
  }
  EXPECT_EQ(ReadPdfInfo(path).pages, 1);
  EXPECT_EQ(PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-no-count"), 60).size(),
            1);
}

TEST_F(ReportPdfTest, ACountWithoutGrainAnalysisPrintsTheLineAndSaysSo) {
  ReportContent content =
      tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, nullptr);
  const QString text = Squeezed(PdfText(Render(content, Paper::kA4, QStringLiteral("line-only"))));
  EXPECT_TRUE(text.contains(Squeezed(kSampleLine))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("本次统计没有逐粒分析。")));
  EXPECT_FALSE(text.contains(QStringLiteral("垩白粒率")));
}

TEST_F(ReportPdfTest, TheGrainTableRunsOverAsManyPagesAsItNeeds) {
  const core::GrainAnalysis many = tessivar::testing::HandMadeAnalysis(200, std::nullopt);
  // Rows per page: the body (page less 2 x 15 mm margins and the 8 mm footer) less the
  // 9 mm title, in 4.6 mm rows, less the row of column heads. A4: (297 - 38 - 9) / 4.6
  // gives 54, so 53 rows and 4 table pages; Letter: (279.4 - 38 - 9) / 4.6 gives 50, so
  // 49 rows and 5 table pages.
  struct Case {
    Paper paper;
    const char* name;
    int pages;
    const char* size;
  };
  for (const Case& c :
       {Case{Paper::kA4, "table-a4", 5, "A4"}, Case{Paper::kLetter, "table-letter", 6, "letter"}}) {
    SCOPED_TRACE(c.name);
    ReportContent content =
        tessivar::testing::HandMadeContent(ImageOfCanvas(canvas), resultLine, &many);
    const QString path = Render(content, c.paper, QString::fromLatin1(c.name));
    const testing::PdfInfo info = ReadPdfInfo(path);
    EXPECT_EQ(info.pages, c.pages);
    EXPECT_TRUE(info.pageSize.contains(QString::fromLatin1(c.size))) << info.pageSize.toStdString();
    const QString text = Squeezed(PdfText(path));
    EXPECT_TRUE(text.contains(QStringLiteral("第%1页，共%1页").arg(c.pages)));
    // Object 200 (a grain: no multiple of 7, 11 or 13) at (0, 1000), 3,200 pixels: the
    // last row of the last page.
    EXPECT_TRUE(text.contains(QStringLiteral("200米粒010003200")));
    EXPECT_EQ(
        PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-") + c.name, 60).size(),
        c.pages);
  }
}

}  // namespace
}  // namespace tessivar::report
