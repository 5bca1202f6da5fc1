// The refresh buttons and Start statistics: what they redraw, their messages, the
// waiting text and the result line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result_line.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

class RefreshCountTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
    platform.log.clear();
  }
  bool CanvasIs(const core::PictureCanvas& expected) {
    return std::equal(expected.Pixels().begin(), expected.Pixels().end(),
                      dialog.Canvas().Pixels().begin(), dialog.Canvas().Pixels().end());
  }
  std::string picturePath;
};

TEST_F(RefreshCountTest, RefreshChalkRightAfterOpenPictureTurnsTheChalkWordGrey) {
  dialog.OnCommand(kRefreshChalkButton);
  EXPECT_EQ(dialog.State().chalk, (core::ChalkSetting{0x009F9F9Fu, 159, 159, 159}));
  EXPECT_EQ(dialog.chalkWordEcho, 0x009F9F9Fu);
  EXPECT_EQ(platform.fields[kChalkWordEcho], "10461087");
  EXPECT_EQ(platform.swatches[kChalkSwatch], 0x009F9F9Fu);
  EXPECT_EQ(platform.fields[kStatusLine], texts::kStatusRefreshChalk);
  // The same thresholds draw the same outline again, inside the busy state.
  EXPECT_TRUE(CanvasIs(OutlinedAsOpened(TwoGrains())));
  EXPECT_EQ(platform.Calls("Cursor"), (std::vector<std::string>{"Cursor wait", "Cursor arrow"}));
  EXPECT_TRUE(platform.Calls("Message").empty());
}

TEST_F(RefreshCountTest, RefreshBackgroundComposesTheEchoesAndRedrawsTheGrainOutline) {
  // The echoes are the source (pushed into their hidden fields and pulled back): put a
  // dark grey into them.
  dialog.backgroundEcho = {30, 20, 10};
  dialog.OnCommand(kRefreshBackgroundButton);
  const core::ColorWord composed = core::MakeColorWord(10, 20, 30);
  EXPECT_EQ(dialog.State().background, (core::BackgroundSetting{composed, 30, 20, 10}));
  EXPECT_EQ(platform.fields[kBackgroundWordEcho], std::to_string(composed));
  EXPECT_EQ(platform.swatches[kBackgroundSwatch], composed);
  EXPECT_EQ(platform.fields[kStatusLine], texts::kStatusRefreshBackground);
  std::vector<std::string> frame;
  for (const std::string& line : platform.log) {
    if (line.starts_with("EnableWindow") || line.starts_with("Cursor")) frame.push_back(line);
  }
  EXPECT_EQ(frame, (std::vector<std::string>{"EnableWindow off", "Cursor wait", "Cursor arrow",
                                             "EnableWindow on"}));
  // Against (10, 20, 30) the picture's background (12, 12, 12) is still background.
  EXPECT_TRUE(CanvasIs(OutlinedAsOpened(TwoGrains())));
}

TEST_F(RefreshCountTest, RefreshesWithInvalidSettingsOnlyReport) {
  struct Case {
    const char* name;
    ControlId button;
    std::string_view message;
  };
  const Case cases[] = {
      {"background", kRefreshBackgroundButton, texts::kMsgRefreshBackgroundInvalid},
      {"chalk", kRefreshChalkButton, texts::kMsgRefreshChalkInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    OpenPictureIn(fake, subject, picturePath);
    // A background component of 91, or chalk thresholds as dark as the background.
    subject.backgroundEcho.hi = 91;
    subject.State().chalk.hi = subject.State().chalk.mid = subject.State().chalk.lo = 40;
    const core::PictureCanvas before = subject.Canvas();
    const auto swatches = fake.swatches;
    fake.log.clear();
    subject.OnCommand(c.button);
    EXPECT_EQ(fake.Calls("Message"),
              std::vector<std::string>{"Message " + std::string(c.message) + " | <none>"});
    EXPECT_TRUE(fake.Calls("Cursor").empty());
    EXPECT_EQ(fake.swatches, swatches);
    EXPECT_TRUE(std::equal(before.Pixels().begin(), before.Pixels().end(),
                           subject.Canvas().Pixels().begin()));
  }
}

TEST_F(RefreshCountTest, AnInvalidRefreshKeepsTheRecomposedColour) {
  dialog.backgroundEcho.hi = 91;
  dialog.OnCommand(kRefreshBackgroundButton);
  EXPECT_EQ(dialog.State().background, (core::BackgroundSetting{0x005B0000u, 91, 0, 0}));
  EXPECT_EQ(platform.fields[kBackgroundWordEcho], "5963776");
}

TEST_F(RefreshCountTest, StartStatisticsRightAfterOpenPictureCountsWithBlackAndThresholds159) {
  dialog.OnCommand(kStartStatisticsButton);
  // Every grain pixel of TwoGrains lies in the interior: 20 x 28 + 16 x 24 = 944, cyan
  // and white marks included. The chalky core is 9 x 12 = 108 pixels at (230, 230, 230);
  // the grey grains (at most 130) and the cyan marks (red 0) stay below 159.
  EXPECT_EQ(dialog.resultText, core::ResultLine({944, 108}));
  EXPECT_EQ(platform.fields[kResultField], core::ResultLine({944, 108}));
  EXPECT_EQ(dialog.statusText, texts::kStatusCount);
  // The waiting text was shown first, then the count ran inside the busy state.
  const auto& log = platform.log;
  const auto waiting =
      std::find(log.begin(), log.end(), "SetText 1015 " + std::string(texts::kResultCounting));
  const auto busy = std::find(log.begin(), log.end(), "Cursor wait");
  const auto done = std::find(log.begin(), log.end(), "Cursor arrow");
  EXPECT_LT(waiting, busy);
  EXPECT_LT(busy, done);
  EXPECT_NE(done, log.end());
  EXPECT_TRUE(platform.Calls("Message").empty());
}

TEST_F(RefreshCountTest, StartStatisticsReportsInvalidSettingsAndAPictureWithoutGrain) {
  struct Case {
    const char* name;
    bool noGrain;
    std::string_view message;
    bool counted;
  };
  const Case cases[] = {
      {"invalid settings", false, texts::kMsgCountSettingsInvalid, false},
      {"no grain", true, texts::kMsgNoGrain, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] =
        c.noGrain ? *core::PictureCanvas::Create(40, 40, 0x00050505u) : TwoGrains();
    OpenPictureIn(fake, subject, picturePath);
    if (!c.noGrain) subject.State().background.hi = 91;
    fake.log.clear();
    subject.OnCommand(kStartStatisticsButton);
    EXPECT_EQ(fake.Calls("Message"),
              std::vector<std::string>{"Message " + std::string(c.message) + " | <none>"});
    EXPECT_EQ(fake.fields[kResultField], texts::kResultCounting);
    EXPECT_EQ(subject.resultText, texts::kResultCounting);
    EXPECT_FALSE(subject.State().busy);
    // The busy state has ended before the warning shows.
    const std::vector<std::string> expectedCursor =
        c.counted ? std::vector<std::string>{"Cursor wait", "Cursor arrow"}
                  : std::vector<std::string>{};
    EXPECT_EQ(fake.Calls("Cursor"), expectedCursor);
    if (c.counted) {
      EXPECT_TRUE(fake.log.back().starts_with("Message"));
    }
  }
}

TEST_F(RefreshCountTest, TheCountTakesTheWordsFromTheirEchoes) {
  // After the settings test the words take the values of their echoes, through a push
  // and a pull of the hidden fields.
  dialog.chalkWordEcho = 0;
  dialog.OnCommand(kStartStatisticsButton);
  EXPECT_EQ(dialog.State().chalk.color, 0u);
  EXPECT_EQ(dialog.chalkWordEcho, 0u);
}

}  // namespace
}  // namespace tessivar::ui::testing
