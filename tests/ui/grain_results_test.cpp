// The grain results of a count in the window's handlers: the analysis of the picture as
// loaded, the sample line, the marks and the table handed to the window, what clears
// them, and the export of the table.
#include <gtest/gtest.h>

#include <span>

#include "core/grains/grain_csv.h"
#include "tests/support/ascii_canvas.h"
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
  EXPECT_EQ(platform.fields[kGrainSampleLine], SampleLine(sample));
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
  EXPECT_EQ(written, core::grains::GrainCsvHeader() +
                         core::grains::GrainCsvRows(picturePath, dialog.Grains()->objects));
  // And says where it wrote.
  EXPECT_EQ(platform.Calls("Message "),
            std::vector<std::string>{"Message " + std::string(texts::kMsgGrainsExported) +
                                     scratch.Path("grains.csv") + " | <none>"});
  // Header and one record per object.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 7);
  EXPECT_NE(written.find(picturePath + ",2,grain,10,1,30,2,6.667,1,"), std::string::npos);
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

}  // namespace
}  // namespace tessivar::ui::testing
