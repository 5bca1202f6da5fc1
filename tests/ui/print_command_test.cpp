// Print: what the handlers put in the report. The result line goes in only while the
// window still shows the count that made it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/result_line.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

class PrintTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
  }

  const platform::PrintRequest& Print() {
    dialog.OnCommand(kPrintButton);
    EXPECT_FALSE(platform.printed.empty());
    return platform.printed.back();
  }

  std::string picturePath;
};

TEST_F(PrintTest, BeforeStartStatisticsTheReportHasNoCount) {
  const platform::PrintRequest& request = Print();
  EXPECT_FALSE(request.counted);
  EXPECT_EQ(request.resultLine, "");
  EXPECT_EQ(request.picturePath, picturePath);
  EXPECT_EQ(request.analysisPath, "");
  // The picture as shown: the display buffer with its outlines.
  EXPECT_EQ(request.canvas, &dialog.Canvas());
  EXPECT_EQ(request.background, core::kResetBackground.color);
  EXPECT_EQ(request.chalk, core::kResetChalk.color);
  EXPECT_EQ(request.chalkThresholds, (core::ChalkSetting{core::kResetChalk.color, 159, 159, 159}));
  EXPECT_TRUE(platform.Calls("Message").empty());
}

TEST_F(PrintTest, AfterStartStatisticsTheReportCarriesTheLineAsShown) {
  dialog.OnCommand(kStartStatisticsButton);
  const platform::PrintRequest& request = Print();
  EXPECT_TRUE(request.counted);
  // 944 grain and 108 chalk pixels (see the count's own test of TwoGrains).
  EXPECT_EQ(request.resultLine, core::ResultLine({944, 108}));
  EXPECT_EQ(request.resultLine, platform.fields[kResultField]);
  // Grain by grain on the picture as loaded: A (20 x 28 = 560 pixels, 108 of them
  // chalk) and B (16 x 24 = 384, none); the reference is the lower of the two, 384, and
  // neither is under 0.2 x or over 1.8 x it.
  ASSERT_EQ(platform.printedFigures.size(), 1u);
  ASSERT_TRUE(platform.printedFigures[0]);
  // The picture as loaded with a label for each of its pixels, for the report's outlines.
  EXPECT_EQ(request.loadedPicture, &dialog.LoadedPicture());
  EXPECT_TRUE(platform.printedWithLabels[0]);
  const core::SampleFigures& figures = *platform.printedFigures[0];
  EXPECT_EQ(figures.grains, 2);
  EXPECT_EQ(figures.chalkyGrains, 1);
  EXPECT_DOUBLE_EQ(figures.chalkyGrainRate.value_or(0), 50.0);
  EXPECT_NEAR(figures.chalkSize.value_or(0), 100.0 * 108 / 560, 1e-9);
  EXPECT_NEAR(figures.areaChalkiness.value_or(0), 100.0 * 108 / 944, 1e-9);
}

TEST_F(PrintTest, TheResolutionTheFileRecordsGivesLengthsInMm) {
  platform.pictureDotsPerInch[picturePath] = 254;  // 10 pixels a millimetre
  OpenPicture(picturePath);
  dialog.OnCommand(kStartStatisticsButton);
  EXPECT_EQ(Print().dotsPerInch, 254.0);
  ASSERT_TRUE(platform.printedFigures.back());
  // A is 20 x 28 pixels, B 16 x 24, both upright: lengths 28 and 24, mean 26 pixels.
  EXPECT_NEAR(platform.printedFigures.back()->meanLength.value_or(0), 26.0, 1e-9);
  EXPECT_NEAR(platform.printedFigures.back()->meanLengthMm.value_or(0), 2.6, 1e-9);
}

TEST_F(PrintTest, WithoutACountNoGrainAnalysisIsMade) {
  Print();
  ASSERT_EQ(platform.printedFigures.size(), 1u);
  EXPECT_FALSE(platform.printedFigures[0]);
}

TEST_F(PrintTest, WhatFollowsTheCountDecidesWhetherTheLineStillHolds) {
  struct Case {
    const char* name;
    std::function<void()> after;
    bool counted;
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"a second Print", [this] { dialog.OnCommand(kPrintButton); }, true},
      {"Save", [this] { Save(scratch.Path("saved.tvr")); }, true},
      {"a refresh with another background",
       [this] {
         dialog.backgroundEcho = {30, 20, 10};
         dialog.OnCommand(kRefreshBackgroundButton);
       },
       false},
      {"Open picture again", [this] { OpenPicture(picturePath); }, false},
      {"a count of a picture without grain",
       [this] {
         platform.pictures[picturePath] =
             *core::PictureCanvas::Create(60, 44, core::MakeColorWord(12, 12, 12));
         OpenPicture(picturePath);
         dialog.OnCommand(kStartStatisticsButton);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
    dialog.OnCommand(kStartStatisticsButton);
    c.after();
    EXPECT_EQ(Print().counted, c.counted);
  }
}

TEST_F(PrintTest, TheAnalysisFileOpenedOrSavedIsNamed) {
  dialog.OnCommand(kStartStatisticsButton);
  const std::string saved = scratch.Path("saved.tvr");
  Save(saved);
  EXPECT_EQ(Print().analysisPath, saved);
  OpenFile(saved);
  EXPECT_EQ(Print().analysisPath, saved);
}

TEST_F(PrintTest, AnOpenedFileIsPrintedWithItsStoredLineAndTheFiguresOfItsColours) {
  // A chalk colour of the file's own, so the figures are those of the stored colours,
  // not of what Open picture set.
  dialog.State().chalk = core::SplitChalk(0x00C8C8C8u);
  dialog.ShowChalk();
  dialog.OnCommand(kStartStatisticsButton);
  const std::string counted = dialog.resultText;
  const std::string saved = scratch.Path("saved.tvr");
  Save(saved);
  OpenPicture(picturePath);
  OpenFile(saved);
  const platform::PrintRequest& reopened = Print();
  EXPECT_TRUE(reopened.counted);
  EXPECT_EQ(reopened.resultLine, counted);
  ASSERT_TRUE(platform.printedFigures.back());
  // Grain A's core (230, 230, 230) is chalk above 200: one chalky grain of two.
  EXPECT_EQ(platform.printedFigures.back()->grains, 2);
  EXPECT_EQ(platform.printedFigures.back()->chalkyGrains, 1);

  // A pick that changes the colours ends it, as after a count.
  dialog.OnCommand(kChalkSettingButton);
  dialog.OnLeftButtonDown({17, 20});
  ASSERT_NE(dialog.State().chalk.color, 0x00C8C8C8u);
  EXPECT_FALSE(Print().counted);
}

TEST_F(PrintTest, AFileStoredWithoutALineHasNoCountToPrint) {
  const std::string saved = scratch.Path("uncounted.tvr");
  Save(saved);
  OpenFile(saved);
  EXPECT_FALSE(Print().counted);
}

TEST_F(PrintTest, AFailedPrintIsReportedACancelledOneIsNot) {
  platform.printOutcome = platform::PrintOutcome::kCancelled;
  Print();
  EXPECT_TRUE(platform.Calls("Message").empty());
  platform.printOutcome = platform::PrintOutcome::kFailed;
  Print();
  const std::vector<std::string> messages = platform.Calls("Message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages.front().starts_with("Message " + std::string(texts::kMsgPrintFailed)));
}

}  // namespace
}  // namespace tessivar::ui::testing
