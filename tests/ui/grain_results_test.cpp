// The grain results of a count in the window's handlers: the analysis of the picture as
// loaded, the sample line, the marks and the table handed to the window, what clears
// them, and the export of the table.
#include <gtest/gtest.h>

#include <fstream>

#include "core/grains/grain_csv.h"
#include "file/sample_csv.h"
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
  ASSERT_EQ(view.overlay.size(), 6u);
  using platform::GrainMarkKind;
  const GrainMarkKind kinds[] = {GrainMarkKind::kSoundGrain, GrainMarkKind::kChalkyGrain,
                                 GrainMarkKind::kSoundGrain, GrainMarkKind::kLeftOut,
                                 GrainMarkKind::kLeftOut,    GrainMarkKind::kLeftOut};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(view.overlay[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(view.overlay[i].kind, kinds[i]) << i;
  }
  EXPECT_EQ(view.overlay[1].label, "2");
  EXPECT_EQ(view.overlay[3].label, "4 " + std::string(texts::kStatusEdge));
  EXPECT_EQ(view.overlay[4].label, "5 " + std::string(texts::kStatusCluster) + "2" +
                                       std::string(texts::kClusterGrainsUnit));
  EXPECT_EQ(view.overlay[5].label, "6 " + std::string(texts::kStatusSpeck));
  // The cluster's box: columns 28-37, rows 4-10.
  EXPECT_EQ(view.overlay[4].box.left, 28);
  EXPECT_EQ(view.overlay[4].box.right, 38);
  EXPECT_EQ(view.overlay[4].box.top, 4);
  EXPECT_EQ(view.overlay[4].box.bottom, 11);

  ASSERT_EQ(view.tableRows.size(), 6u);
  ASSERT_EQ(view.tableHeadings.size(), 9u);
  const platform::GrainTableRow& chalky = view.tableRows[1];
  ASSERT_EQ(chalky.cells.size(), 9u);
  EXPECT_EQ(chalky.cells[0].text, "2");
  EXPECT_EQ(chalky.cells[1].text, texts::kStatusGrain);
  EXPECT_EQ(chalky.cells[2].text, "30");
  EXPECT_EQ(chalky.cells[3].text, "6.667");
  EXPECT_EQ(chalky.cells[4].text, texts::kYes);
  EXPECT_EQ(chalky.cells[5].text, "6.0");
  EXPECT_EQ(chalky.cells[6].text, "5.0");
  // No resolution: no mm.
  EXPECT_EQ(chalky.cells[7].text, "");
  EXPECT_EQ(view.tableRows[0].cells[4].text, texts::kNo);
  EXPECT_EQ(view.tableRows[3].cells[4].text, "");
  EXPECT_EQ(view.exportCommand, kExportGrainsCommand);

  dialog.OnCommand(kGrainTableButton);
  EXPECT_TRUE(platform.grainTableShown);
}

TEST_F(GrainResultsTest, LengthsAreInMmWhereThePictureRecordsItsResolution) {
  // 254 dots per inch: ten pixels a millimetre.
  platform.pictureDotsPerInch[picturePath] = 254.0;
  OpenPicture(picturePath);
  Count();
  const platform::GrainTableRow& grain = platform.grains.tableRows[0];
  EXPECT_EQ(grain.cells[7].text, "0.60");
  EXPECT_EQ(grain.cells[8].text, "0.50");
  // The next picture records none.
  platform.pictureDotsPerInch.erase(picturePath);
  OpenPicture(picturePath);
  Count();
  EXPECT_EQ(platform.grains.tableRows[0].cells[7].text, "");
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
    EXPECT_TRUE(platform.grains.overlay.empty());
    EXPECT_FALSE(platform.enabled[kGrainTableButton]);
  }
}

TEST_F(GrainResultsTest, ExportWritesTheGrainCsvOfTheCount) {
  Count();
  Choose(scratch.Path("grains"));
  dialog.OnCommand(kExportGrainsCommand);
  const std::string written = ReadBytes(scratch.Path("grains.csv"));
  EXPECT_EQ(written, core::grains::GrainCsvHeader() +
                         core::grains::GrainCsvRows(picturePath, dialog.Grains()->objects));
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
  ASSERT_FALSE(platform.Calls("Message ").empty());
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
