// The grain results of a count in the window's handlers: the analysis of the picture as
// loaded, the sample line, the marks and the table handed to the window, what clears
// them, and the export of the table.
#include <gtest/gtest.h>

#include <fstream>
#include <span>

#include "core/grains/grain_csv.h"
#include "file/sample_csv.h"
#include "tests/support/ascii_canvas.h"
#include "tests/support/distinct_figures.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/grain_display.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui::testing {
namespace {

// Three grains of 30 pixels (the second with two chalk pixels), an object on the right
// border, a 70-pixel cluster and a one-pixel speck, on black. Numbered by first pixel:
// 1-3 the grains, 4 the edge object, 5 the cluster, 6 the speck.
core::PictureCanvas SmallSample() {
  return tessivar::testing::AsciiCanvas({
      "........................................",
      ".######...######....######.............#",
      ".######...######....######.............#",
      ".######...##WW##....######.............#",
      ".######...######....######..##########..",
      ".######...######....######..##########..",
      "............................##########..",
      "............................##########..",
      "............................##########..",
      "..#.........................##########..",
      "............................##########..",
      "........................................",
  });
}

// A GBK constant of the window as a string, to build an expected line from its words.
std::string Gbk(std::string_view gbk) {
  return std::string(gbk);
}

// The line's figures with three decimals, "无" where no grain divides, and only the
// reasons for leaving objects out that occur, every one of them in the count.
TEST(SampleLine, FiguresAndTheObjectsLeftOut) {
  core::SampleFigures figures = tessivar::testing::DistinctSampleFigures();
  const std::string counted = Gbk(texts::kSampleGrains) + "8" + Gbk(texts::kSampleChalkyGrains) +
                              "2" + Gbk(texts::kSampleRate) + "25.000%" + Gbk(texts::kSampleSize) +
                              "12.346%" + Gbk(texts::kSampleDegree) + "3.086%";
  struct Case {
    const char* name;
    std::int64_t edge, specks, clusters;
    std::string leftOut;
  };
  const std::string unit = Gbk(texts::kSampleLeftOutUnit);
  const std::string comma = Gbk(texts::kSampleSeparator);
  const Case cases[] = {
      {"none left out", 0, 0, 0, ""},
      {"clusters alone", 0, 0, 5,
       Gbk(texts::kSampleLeftOut) + "5" + unit + Gbk(texts::kSampleClusters) + "5"},
      {"edge and clusters", 2, 0, 1,
       Gbk(texts::kSampleLeftOut) + "3" + unit + Gbk(texts::kSampleEdge) + "2" + comma +
           Gbk(texts::kSampleClusters) + "1"},
      {"all three", 1, 14, 3,
       Gbk(texts::kSampleLeftOut) + "18" + unit + Gbk(texts::kSampleEdge) + "1" + comma +
           Gbk(texts::kSampleSpecks) + "14" + comma + Gbk(texts::kSampleClusters) + "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    figures.edgeObjects = c.edge;
    figures.specks = c.specks;
    figures.clusters = c.clusters;
    EXPECT_EQ(SampleLine(figures), counted + c.leftOut);
  }
  const std::string none = Gbk(texts::kSampleNone);
  EXPECT_EQ(SampleLine(core::SampleFigures{}),
            Gbk(texts::kSampleGrains) + "0" + Gbk(texts::kSampleChalkyGrains) + "0" +
                Gbk(texts::kSampleRate) + none + Gbk(texts::kSampleSize) + none +
                Gbk(texts::kSampleDegree) + none);
}

class GrainResultsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    platform.pictures[picturePath] = SmallSample();
    OpenPicture(picturePath);
  }
  void Count() { dialog.OnCommand(kStartStatisticsButton); }

  const std::string picturePath = scratch.Path("sample.bmp");
};

TEST_F(GrainResultsTest, ACountShowsTheSampleFiguresTheMarksAndEnablesTheTable) {
  EXPECT_FALSE(platform.enabled[kGrainTableButton]);
  Count();
  ASSERT_TRUE(dialog.Grains().has_value());
  const core::SampleFigures& sample = dialog.Grains()->sample;
  EXPECT_EQ(sample.grains, 3);
  EXPECT_EQ(sample.chalkyGrains, 1);
  EXPECT_NEAR(*sample.chalkyGrainRate, 100.0 / 3, 1e-9);
  EXPECT_NEAR(*sample.chalkSize, 200.0 / 30, 1e-9);
  EXPECT_EQ(sample.edgeObjects, 1);
  EXPECT_EQ(sample.specks, 1);
  EXPECT_EQ(sample.clusters, 1);
  // Grains and chalky grains, the three figures in the standards' order, then the three
  // objects left out, one for each reason, the cluster among them.
  const std::string& line = platform.fields[kGrainSampleLine];
  EXPECT_TRUE(line.starts_with(Gbk(texts::kSampleGrains) + "3" + Gbk(texts::kSampleChalkyGrains) +
                               "1" + Gbk(texts::kSampleRate)));
  EXPECT_LT(line.find(texts::kSampleRate), line.find(texts::kSampleSize));
  EXPECT_LT(line.find(texts::kSampleSize), line.find(texts::kSampleDegree));
  EXPECT_TRUE(line.ends_with(Gbk(texts::kSampleLeftOut) + "3" + Gbk(texts::kSampleLeftOutUnit) +
                             Gbk(texts::kSampleEdge) + "1" + Gbk(texts::kSampleSeparator) +
                             Gbk(texts::kSampleSpecks) + "1" + Gbk(texts::kSampleSeparator) +
                             Gbk(texts::kSampleClusters) + "1"));
  EXPECT_TRUE(platform.enabled[kGrainTableButton]);

  const platform::GrainView& view = platform.grains;
  ASSERT_NE(view.results, nullptr);
  const platform::GrainResults& results = *view.results;
  ASSERT_EQ(results.ObjectCount(), 6u);
  using platform::GrainMarkKind;
  const GrainMarkKind kinds[] = {GrainMarkKind::kSoundGrain, GrainMarkKind::kChalkyGrain,
                                 GrainMarkKind::kSoundGrain, GrainMarkKind::kLeftOut,
                                 GrainMarkKind::kLeftOut,    GrainMarkKind::kLeftOut};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(results.MarkOf(i).number, static_cast<int>(i) + 1);
    EXPECT_EQ(results.MarkOf(i).kind, kinds[i]) << i;
  }
  EXPECT_EQ(results.ReasonOf(1), "");
  EXPECT_EQ(results.ReasonOf(3), texts::kStatusEdge);
  EXPECT_EQ(results.ReasonOf(4),
            std::string(texts::kStatusCluster) + "2" + std::string(texts::kClusterGrainsUnit));
  EXPECT_EQ(results.ReasonOf(5), texts::kStatusSpeck);
  // The cluster's box: columns 28-37, rows 4-10.
  EXPECT_EQ(results.MarkOf(4).box.left, 28);
  EXPECT_EQ(results.MarkOf(4).box.right, 38);
  EXPECT_EQ(results.MarkOf(4).box.top, 4);
  EXPECT_EQ(results.MarkOf(4).box.bottom, 11);

  ASSERT_EQ(results.ColumnCount(), 9u);
  EXPECT_EQ(results.Heading(3), texts::kHeadingChalkShare);
  const std::string chalky[] = {"2",
                                std::string(texts::kStatusGrain),
                                "30",
                                "6.667",
                                std::string(texts::kYes),
                                "6.0",
                                "5.0",
                                "",
                                ""};
  for (std::size_t column = 0; column < 9; ++column) {
    // No resolution: no mm.
    EXPECT_EQ(results.CellText(1, column), chalky[column]) << column;
  }
  EXPECT_EQ(results.CellText(0, 4), texts::kNo);
  EXPECT_EQ(results.CellText(3, 4), "");
  EXPECT_EQ(results.CellText(4, 1), results.ReasonOf(4));
  EXPECT_EQ(view.exportCommand, kExportGrainsCommand);

  dialog.OnCommand(kGrainTableButton);
  EXPECT_TRUE(platform.grainTableShown);
}

TEST_F(GrainResultsTest, LengthsAreInMmWhereThePictureRecordsItsResolution) {
  // 254 dots per inch: ten pixels a millimetre.
  platform.pictureDotsPerInch[picturePath] = 254.0;
  OpenPicture(picturePath);
  Count();
  EXPECT_EQ(platform.grains.results->CellText(0, 7), "0.60");
  EXPECT_EQ(platform.grains.results->CellText(0, 8), "0.50");
  // The next picture records none.
  platform.pictureDotsPerInch.erase(picturePath);
  OpenPicture(picturePath);
  Count();
  EXPECT_EQ(platform.grains.results->CellText(0, 7), "");
  // A figure not known sorts before every known one.
  EXPECT_LT(platform.grains.results->SortKey(0, 7), 0.0);
}

TEST_F(GrainResultsTest, TheFiguresComeFromThePictureAsLoadedWhateverTheCanvasHolds) {
  Count();
  const core::SampleFigures first = dialog.Grains()->sample;
  // Marks and stray colours in the display buffer change nothing.
  for (int x = 0; x < 40; ++x) dialog.Canvas().Set(x, 6, core::kWhiteMark);
  dialog.Canvas().Set(3, 3, core::kCyanMark);
  Count();
  const core::SampleFigures second = dialog.Grains()->sample;
  EXPECT_EQ(second.grains, first.grains);
  EXPECT_EQ(second.chalkyGrains, first.chalkyGrains);
  EXPECT_EQ(second.chalkSize, first.chalkSize);
  EXPECT_EQ(second.edgeObjects, first.edgeObjects);
  EXPECT_EQ(second.clusters, first.clusters);
}

TEST_F(GrainResultsTest, ANewPictureOrACountThatFailsClearsTheResults) {
  enum class Step { kOpenPicture, kCountWithInvalidSettings };
  const struct {
    const char* name;
    Step step;
  } cases[] = {{"open picture", Step::kOpenPicture},
               {"count with invalid settings", Step::kCountWithInvalidSettings}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(picturePath);
    Count();
    ASSERT_TRUE(dialog.Grains().has_value());
    if (c.step == Step::kOpenPicture) {
      OpenPicture(picturePath);
    } else {
      // A chalk threshold under the background's tolerance is refused.
      dialog.State().chalk = core::SplitChalk(0x00101010u);
      Count();
    }
    EXPECT_FALSE(dialog.Grains().has_value());
    EXPECT_EQ(platform.fields[kGrainSampleLine], "");
    EXPECT_EQ(platform.grains.results, nullptr);
    EXPECT_FALSE(platform.enabled[kGrainTableButton]);
  }
}

TEST_F(GrainResultsTest, AnOpenedAnalysisFileIsAnalysedWithItsStoredColours) {
  // Saved with a chalk colour of its own, under which every grain pixel (128) is chalk:
  // all three grains are chalky, where Open picture's thresholds of 159 find one.
  dialog.State().chalk = core::SplitChalk(0x00787878u);
  dialog.ShowChalk();
  const std::string saved = scratch.Path("sample.tvr");
  Save(saved);
  OpenPicture(picturePath);
  ASSERT_FALSE(dialog.Grains().has_value());
  OpenFile(saved);
  ASSERT_TRUE(dialog.Grains().has_value());
  EXPECT_EQ(dialog.Grains()->sample.chalkyGrains, 3);
  EXPECT_EQ(platform.fields[kGrainSampleLine], SampleLine(dialog.Grains()->sample));
  ASSERT_NE(platform.grains.results, nullptr);
  EXPECT_EQ(platform.grains.results->ObjectCount(), 6u);
  EXPECT_TRUE(platform.enabled[kGrainTableButton]);
}

TEST_F(GrainResultsTest, WithoutTheMemoryToShowThemTheOperatorIsToldAndNothingIsHalfShown) {
  platform.grainsFit = false;
  Count();
  EXPECT_FALSE(dialog.Grains().has_value());
  EXPECT_EQ(platform.fields[kGrainSampleLine], "");
  EXPECT_FALSE(platform.enabled[kGrainTableButton]);
  EXPECT_EQ(platform.Calls("Message "),
            std::vector<std::string>{"Message " + std::string(texts::kMsgGrainsOutOfMemory) +
                                     " | <none>"});
  // The count's own line stands.
  EXPECT_FALSE(platform.fields[kResultField].empty());
}

TEST_F(GrainResultsTest, ExportWritesTheRowsInTheOrderTheTableShows) {
  Count();
  platform.tableOrder = {5, 2, 6, 1, 4, 3};
  Choose(scratch.Path("sorted.csv"));
  dialog.OnCommand(kExportGrainsCommand);
  std::string expected = core::grains::GrainCsvHeader();
  for (const std::size_t number : {5u, 2u, 6u, 1u, 4u, 3u}) {
    expected += core::grains::GrainCsvRows(
        picturePath, std::span(dialog.Grains()->objects).subspan(number - 1, 1));
  }
  EXPECT_EQ(ReadBytes(scratch.Path("sorted.csv")), expected);
}

TEST_F(GrainResultsTest, ExportWritesTheGrainCsvOfTheCount) {
  Count();
  Choose(scratch.Path("grains"));
  dialog.OnCommand(kExportGrainsCommand);
  const std::string written = ReadBytes(scratch.Path("grains.csv"));
  // Each object as drawn: first pixel, area, chalk (2 of 30 pixels), the rectangles'
  // extents, no mm without a resolution; chalky only for grains; no group, as the
  // cluster's rectangle has no waist to split it at.
  std::string expected =
      "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,"
      "width_mm,group\r\n";
  const char* const rows[] = {
      ",1,grain,1,1,30,0,0.000,0,6.000,5.000,,,\r\n",
      ",2,grain,10,1,30,2,6.667,1,6.000,5.000,,,\r\n",
      ",3,grain,20,1,30,0,0.000,0,6.000,5.000,,,\r\n",
      ",4,edge,39,1,3,0,0.000,,3.000,1.000,,,\r\n",
      ",5,cluster,28,4,70,0,0.000,,10.000,7.000,,,\r\n",
      ",6,speck,2,9,1,0,0.000,,1.000,1.000,,,\r\n",
  };
  for (const char* row : rows) {
    expected += picturePath + row;
  }
  EXPECT_EQ(written, expected);
  // And says where it wrote.
  EXPECT_EQ(platform.Calls("Message "),
            std::vector<std::string>{"Message " + std::string(texts::kMsgGrainsExported) +
                                     scratch.Path("grains.csv") + " | <none>"});
  // The dialog started beside the picture.
  ASSERT_FALSE(platform.requests.empty());
  EXPECT_EQ(platform.requests.back().initialName, scratch.Path("sample.grains.csv"));

  // The ".csv" file exists now: a second export asks first, and No keeps it.
  Choose(scratch.Path("grains"));
  platform.yesNoAnswers = {false};
  Count();
  dialog.OnCommand(kExportGrainsCommand);
  EXPECT_EQ(platform.Calls("Ask ").size(), 1u);
  EXPECT_EQ(ReadBytes(scratch.Path("grains.csv")), written);

  // A folder that does not exist: the message names the file.
  const std::string nowhere = scratch.Path("missing/grains.csv");
  Choose(nowhere);
  dialog.OnCommand(kExportGrainsCommand);
  ASSERT_EQ(platform.Calls("Message ").size(), 2u);
  EXPECT_EQ(platform.Calls("Message ").back(),
            "Message " + std::string(texts::kMsgCannotSaveGrains) + nowhere + " | <none>");
}

// The workbook holds the picture's row as the batch tool writes it, with the counts of
// the line, every object's row, and the settings of the count; the name gets ".xlsx".
TEST_F(GrainResultsTest, TheWorkbookExportHandsOnTheRowsAndSettingsOfTheCount) {
  Count();
  ASSERT_EQ(platform.grains.workbookCommand, kExportWorkbookCommand);
  EXPECT_EQ(platform.grains.workbookText, texts::kButtonExportWorkbook);
  Choose(scratch.Path("结果"));
  dialog.OnCommand(kExportWorkbookCommand);
  ASSERT_EQ(platform.workbooks.size(), 1u);
  const auto& [request, path] = platform.workbooks.back();
  EXPECT_EQ(path, scratch.Path("结果.xlsx"));
  ASSERT_FALSE(platform.Calls("Message ").empty());
  EXPECT_EQ(platform.Calls("Message ").back(),
            "Message " + std::string(texts::kMsgWorkbookExported) + path + " | <none>");
  EXPECT_EQ(platform.requests.back().initialName, scratch.Path("sample.xlsx"));
  EXPECT_EQ(platform.requests.back().filter, texts::kFilterWorkbook);
  const std::string header(file::SampleCsvHeader(file::DetailColumns::kNone));
  ASSERT_EQ(request.samples.substr(0, header.size()), header);
  // The counts of the result line (grain pixels, chalk pixels, degree), then the figures.
  std::vector<std::string> counts;
  const std::string line = platform.fields[kResultField];
  for (std::size_t at = line.find_first_of("0123456789"); at != std::string::npos;
       at = line.find_first_of("0123456789", at)) {
    const std::size_t end = line.find_first_not_of("0123456789.", at);
    counts.push_back(line.substr(at, end - at));
    at = end;
  }
  ASSERT_EQ(counts.size(), 3u) << line;
  EXPECT_EQ(request.samples.substr(header.size()),
            picturePath + "," + picturePath + "," + counts[0] + "," + counts[1] + "," + counts[2] +
                ",," + core::grains::SampleCsvFields(dialog.Grains()->sample) + "\r\n");
  EXPECT_EQ(request.grains, core::grains::GrainCsvHeader() +
                                core::grains::GrainCsvRows(picturePath, dialog.Grains()->objects));
  EXPECT_EQ(request.settings.background, dialog.State().background.color);
  EXPECT_EQ(request.settings.chalk, dialog.State().chalk.color);
  EXPECT_EQ(request.settings.chalkThresholds, dialog.State().chalk);
  // Packed in the busy state, the arrow again after.
  const std::vector<std::string> cursors = platform.Calls("Cursor ");
  ASSERT_GE(cursors.size(), 2u);
  EXPECT_EQ(cursors[cursors.size() - 2], "Cursor wait");
  EXPECT_EQ(cursors.back(), "Cursor arrow");

  // A workbook that cannot be written is named; an existing file is asked about first.
  platform.workbookOutcome = file::WriteOutcome::kLinkRefused;
  Choose(scratch.Path("a.xlsx"));
  dialog.OnCommand(kExportWorkbookCommand);
  ASSERT_FALSE(platform.Calls("Message ").empty());
  EXPECT_EQ(platform.Calls("Message ").back(), "Message " +
                                                   std::string(texts::kMsgCannotSaveWorkbook) +
                                                   scratch.Path("a.xlsx") + " | <none>");
  std::ofstream(scratch.Path("b.xlsx")) << "mine";
  Choose(scratch.Path("b.xlsx"));
  platform.yesNoAnswers = {false};
  dialog.OnCommand(kExportWorkbookCommand);
  EXPECT_EQ(platform.Calls("Ask ").size(), 1u);
  EXPECT_EQ(platform.workbooks.size(), 2u);
}

}  // namespace
}  // namespace tessivar::ui::testing
