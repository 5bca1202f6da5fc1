// Background setting, Chalk setting and the click on the picture: the pick mode's state
// table, the seed pointing, accepted and rejected picks, and clicks that do not count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/outline_pass.h"
#include "core/seed_search.h"
#include "tests/support/counted_picture.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

using core::PickMode;

// Pixels of TwoGrains: background, grey grain (too bright for a background), chalky core.
constexpr core::PicturePoint kBackgroundPixel{2, 2};
constexpr core::PicturePoint kGrainPixel{15, 12};
constexpr core::PicturePoint kChalkPixel{17, 20};

class PickTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
  }
  std::string picturePath;
};

TEST_F(PickTest, ThePickModeFollowsItsStateTable) {
  using Act = std::function<void(MainDialog&)>;
  const Act arm = [](MainDialog& d) { d.OnCommand(kBackgroundSettingButton); };
  const Act armChalk = [](MainDialog& d) { d.OnCommand(kChalkSettingButton); };
  const Act idle = [](MainDialog&) {};
  const auto click = [](core::PicturePoint p) {
    return Act([p](MainDialog& d) { d.OnLeftButtonDown(p); });
  };
  const Act busyClick = [](MainDialog& d) {
    d.State().busy = true;
    d.OnLeftButtonDown(kBackgroundPixel);
    d.State().busy = false;
  };
  struct Case {
    const char* name;
    Act before;
    Act event;
    PickMode expected;
  };
  const Case cases[] = {
      {"idle, Background setting", idle, arm, PickMode::kBackgroundArmed},
      {"chalk armed, Background setting", armChalk, arm, PickMode::kBackgroundArmed},
      {"idle, Chalk setting", idle, armChalk, PickMode::kChalkArmed},
      {"background armed, Chalk setting", arm, armChalk, PickMode::kChalkArmed},
      {"background armed, accepted click", arm, click(kBackgroundPixel), PickMode::kIdle},
      {"background armed, rejected click", arm, click(kGrainPixel), PickMode::kBackgroundArmed},
      {"chalk armed, accepted click", armChalk, click(kChalkPixel), PickMode::kIdle},
      {"chalk armed, rejected click", armChalk, click(kBackgroundPixel), PickMode::kChalkArmed},
      {"background armed, click outside", arm, click({70, 5}), PickMode::kBackgroundArmed},
      {"chalk armed, click outside", armChalk, click({5, -3}), PickMode::kChalkArmed},
      {"background armed, busy click", arm, busyClick, PickMode::kBackgroundArmed},
      {"idle, click", idle, click(kBackgroundPixel), PickMode::kIdle},
      {"background armed, Start statistics", arm,
       [](MainDialog& d) { d.OnCommand(kStartStatisticsButton); }, PickMode::kIdle},
      {"chalk armed, reset (Open picture cancelled)", armChalk,
       [](MainDialog& d) { d.OnCommand(kOpenPictureButton); }, PickMode::kIdle},
      {"background armed, Refresh background setting", arm,
       [](MainDialog& d) { d.OnCommand(kRefreshBackgroundButton); }, PickMode::kBackgroundArmed},
      {"chalk armed, Refresh chalk setting", armChalk,
       [](MainDialog& d) { d.OnCommand(kRefreshChalkButton); }, PickMode::kChalkArmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    OpenPictureIn(fake, subject, picturePath);
    c.before(subject);
    c.event(subject);
    EXPECT_EQ(subject.State().pickMode, c.expected);
  }
}

TEST_F(PickTest, ArmingAPickSetsItsCursorAndStatusAndPointsAtTheSeed) {
  // 200 x 150 grey, so that the scan from (100, 100) has room: one dark and one bright
  // pixel, the dark one in an earlier column.
  core::PictureCanvas picture = *core::PictureCanvas::Create(200, 150, 0x00787878u);
  picture.Set(130, 120, core::MakeColorWord(10, 20, 30));
  picture.Set(150, 101, core::MakeColorWord(200, 200, 200));
  const std::string seeded = scratch.Path("seeded.bmp");
  platform.pictures[seeded] = picture;
  struct Case {
    const char* name;
    ControlId button;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"background",
       kBackgroundSettingButton,
       {"SetText 1008 " + std::string(texts::kStatusBackgroundSetting), "Cursor pick131",
        "MovePointer 130,120"}},
      {"chalk",
       kChalkSettingButton,
       {"Cursor pick132", "SetText 1008 " + std::string(texts::kStatusChalkSetting),
        "MovePointer 150,101"}},
  };
  OpenPicture(seeded);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.log.clear();
    dialog.OnCommand(c.button);
    std::vector<std::string> seen;
    for (const std::string& line : platform.log) {
      if (!line.starts_with("SetText") || line.starts_with("SetText 1008")) seen.push_back(line);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(PickTest, WithoutACandidateThePointerGoesToThePictureCentre) {
  // TwoGrains is 60 x 44: the scan from (100, 100) is empty.
  platform.log.clear();
  dialog.OnCommand(kChalkSettingButton);
  EXPECT_EQ(platform.Calls("MovePointer"), std::vector<std::string>{"MovePointer 30,22"});
}

TEST_F(PickTest, WhereThePointerCannotMoveTheSeedIsMarkedUntilThePickIsTaken) {
  platform.pointerMoves = false;
  const core::PictureCanvas before = dialog.Canvas();
  dialog.OnCommand(kBackgroundSettingButton);
  EXPECT_EQ(platform.seedMarker, (core::PicturePoint{30, 22}));
  // The marker is no part of the picture.
  EXPECT_TRUE(
      std::equal(before.Pixels().begin(), before.Pixels().end(), dialog.Canvas().Pixels().begin()));
  // A rejected pick stays armed, and so does the marker.
  dialog.OnLeftButtonDown(kGrainPixel);
  EXPECT_EQ(platform.seedMarker, (core::PicturePoint{30, 22}));
  dialog.OnLeftButtonDown(kBackgroundPixel);
  EXPECT_FALSE(platform.seedMarker.has_value());

  // Arming again and then counting drops it too.
  dialog.OnCommand(kChalkSettingButton);
  EXPECT_TRUE(platform.seedMarker.has_value());
  dialog.OnCommand(kStartStatisticsButton);
  EXPECT_FALSE(platform.seedMarker.has_value());
  // Where the pointer moves, no marker is ever shown.
  platform.pointerMoves = true;
  platform.log.clear();
  dialog.OnCommand(kChalkSettingButton);
  EXPECT_TRUE(platform.Calls("SeedMarker").empty());
}

TEST_F(PickTest, AnAcceptedBackgroundPickFillsTheSwatchAndRedrawsTheGrainOutline) {
  // The core's own sequence: Open picture's two passes, then the grain pass again with
  // the picked colour, read from the canvas as shown.
  core::PictureCanvas expected = TwoGrains();
  core::AnalysisState core;
  (void)core::DrawGrainOutline(core, expected);
  core.chalk.hi = core.chalk.mid = core.chalk.lo = 159;
  (void)core::DrawChalkOutline(core, expected);
  const core::ColorWord picked = expected.Get(kBackgroundPixel.x, kBackgroundPixel.y);
  core.background = core::SplitBackground(picked);
  (void)core::DrawGrainOutline(core, expected);

  dialog.OnCommand(kBackgroundSettingButton);
  platform.log.clear();
  dialog.OnLeftButtonDown(kBackgroundPixel);

  EXPECT_EQ(picked, core::MakeColorWord(12, 12, 12));
  EXPECT_EQ(dialog.State().background, core::SplitBackground(picked));
  EXPECT_EQ(dialog.backgroundWordEcho, picked);
  EXPECT_EQ(dialog.backgroundEcho, (ComponentEcho{12, 12, 12}));
  EXPECT_EQ(platform.fields[kBackgroundWordEcho], std::to_string(picked));
  EXPECT_EQ(platform.swatches[kBackgroundSwatch], picked);
  EXPECT_TRUE(std::equal(expected.Pixels().begin(), expected.Pixels().end(),
                         dialog.Canvas().Pixels().begin()));
  // The window takes no input while the pass runs; the pass ends with the arrow.
  std::vector<std::string> frame;
  for (const std::string& line : platform.log) {
    if (line.starts_with("EnableWindow") || line.starts_with("Cursor")) frame.push_back(line);
  }
  EXPECT_EQ(frame, (std::vector<std::string>{"EnableWindow off", "Cursor wait", "Cursor arrow",
                                             "EnableWindow on"}));
  EXPECT_EQ(platform.cursor, platform::CursorShape::kArrow);
  EXPECT_TRUE(platform.Calls("Message").empty());
  // The last thing is the push of every field.
  EXPECT_EQ(platform.log.back(), "SetText 1008 " + std::string(texts::kStatusBackgroundSetting));
}

TEST_F(PickTest, AnAcceptedChalkPickTakesTheColourAsThresholds) {
  dialog.OnCommand(kChalkSettingButton);
  platform.log.clear();
  dialog.OnLeftButtonDown(kChalkPixel);
  const core::ColorWord white = core::MakeColorWord(230, 230, 230);
  EXPECT_EQ(dialog.State().chalk, (core::ChalkSetting{white, 230, 230, 230}));
  EXPECT_EQ(dialog.chalkWordEcho, white);
  EXPECT_EQ(platform.fields[kChalkHiEcho], "230");
  EXPECT_EQ(platform.swatches[kChalkSwatch], white);
  EXPECT_TRUE(platform.Calls("EnableWindow").empty());
  EXPECT_EQ(platform.Calls("Cursor"), (std::vector<std::string>{"Cursor wait", "Cursor arrow"}));
  EXPECT_TRUE(dialog.State().chalkOutlineShown);
}

TEST_F(PickTest, TheChalkSeedAndThePickReadThePictureBeneathTheMarks) {
  // 200 x 150 dark, with a grain of 100 grey holding a chalky patch: a rim of 170
  // grey, bright enough for the outline of Open picture (thresholds 159) but not for the
  // seed test (181), round a core of 200 grey. Open picture draws the rim's edge white.
  core::PictureCanvas picture = *core::PictureCanvas::Create(200, 150, 0x000A0A0Au);
  const auto fill = [&picture](int left, int top, int right, int bottom, std::uint8_t grey) {
    for (int x = left; x < right; ++x) {
      for (int y = top; y < bottom; ++y) picture.Set(x, y, core::MakeColorWord(grey, grey, grey));
    }
  };
  fill(110, 105, 150, 140, 100);
  fill(120, 110, 140, 130, 170);
  fill(125, 115, 135, 125, 200);
  const std::string patch = scratch.Path("patch.bmp");
  platform.pictures[patch] = picture;
  OpenPicture(patch);
  // The trap: on the canvas as shown, the first bright pixel of the scan is a mark.
  ASSERT_EQ(dialog.Canvas().Get(120, 110), core::kWhiteMark);
  ASSERT_EQ(core::FindSeedPixel(dialog.Canvas(), core::SeedKind::kChalk).point,
            (core::PicturePoint{120, 110}));

  struct Case {
    const char* name;
    core::PicturePoint click;
    std::uint8_t grey;
  };
  const Case cases[] = {
      // The first pixel of the picture itself with every byte at least 181.
      {"at the seed", {125, 115}, 200},
      // A white mark on the rim: the rim's own colour, not the mark's.
      {"on a mark", {120, 110}, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.log.clear();
    dialog.OnCommand(kChalkSettingButton);
    EXPECT_EQ(platform.Calls("MovePointer"), std::vector<std::string>{"MovePointer 125,115"});
    dialog.OnLeftButtonDown(c.click);
    const core::ColorWord expected = core::MakeColorWord(c.grey, c.grey, c.grey);
    EXPECT_EQ(dialog.State().chalk, (core::ChalkSetting{expected, c.grey, c.grey, c.grey}));
    EXPECT_EQ(platform.swatches[kChalkSwatch], expected);
    // The chalk outline stays: every pixel of the patch passes 170, the core passes 200.
    EXPECT_FALSE(dialog.State().chalkMarks.Empty());
  }
}

TEST_F(PickTest, ARejectedPickLeavesEverythingAsItWasAndStaysArmed) {
  struct Case {
    const char* name;
    ControlId arm;
    core::PicturePoint pixel;
    PickMode armed;
  };
  const Case cases[] = {
      // A background component above 90.
      {"background", kBackgroundSettingButton, kGrainPixel, PickMode::kBackgroundArmed},
      // A chalk colour no brighter than the background.
      {"chalk", kChalkSettingButton, kBackgroundPixel, PickMode::kChalkArmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.OnCommand(c.arm);
    const core::AnalysisState& state = dialog.State();
    const auto background = state.background;
    const auto chalk = state.chalk;
    const auto echoes = std::make_tuple(dialog.backgroundWordEcho, dialog.backgroundEcho,
                                        dialog.chalkWordEcho, dialog.chalkEcho);
    const auto fields = platform.fields;
    const auto swatches = platform.swatches;
    const core::PictureCanvas canvas = dialog.Canvas();
    const auto cursor = platform.cursor;
    platform.log.clear();

    dialog.OnLeftButtonDown(c.pixel);

    EXPECT_EQ(
        platform.Calls("Message"),
        std::vector<std::string>{"Message " + std::string(texts::kMsgPickRejected) + " | <none>"});
    EXPECT_EQ(state.background, background);
    EXPECT_EQ(state.chalk, chalk);
    EXPECT_EQ(std::make_tuple(dialog.backgroundWordEcho, dialog.backgroundEcho,
                              dialog.chalkWordEcho, dialog.chalkEcho),
              echoes);
    // Every field as it was but the status line, which says why (see the next test).
    auto now = platform.fields;
    EXPECT_NE(now[kStatusLine], fields.at(kStatusLine));
    now[kStatusLine] = fields.at(kStatusLine);
    EXPECT_EQ(now, fields);
    EXPECT_EQ(platform.swatches, swatches);
    EXPECT_TRUE(std::equal(canvas.Pixels().begin(), canvas.Pixels().end(),
                           dialog.Canvas().Pixels().begin()));
    EXPECT_EQ(platform.cursor, cursor);
    EXPECT_EQ(state.pickMode, c.armed);
    // The rejected colour reached the fields before they were put back, and the status
    // line's note pushed them once more.
    EXPECT_EQ(platform.Calls("SetText").size(), 30u);
  }
  // The next click inside the picture tries again.
  dialog.OnLeftButtonDown(kChalkPixel);
  EXPECT_EQ(dialog.State().pickMode, PickMode::kIdle);
}

TEST_F(PickTest, OnlyClicksInsideThePictureLessItsTopRowAndLeftColumnCount) {
  struct Case {
    core::PicturePoint point;
    bool taken;
  };
  // TwoGrains is 60 x 44; its corners are background.
  const Case cases[] = {
      {{0, 5}, false},  {{5, 0}, false},  {{0, 0}, false},  {{59, 43}, true}, {{1, 1}, true},
      {{60, 5}, false}, {{5, 44}, false}, {{-1, 5}, false}, {{59, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    dialog.OnCommand(kBackgroundSettingButton);
    platform.log.clear();
    dialog.OnLeftButtonDown(c.point);
    EXPECT_EQ(dialog.State().pickMode, c.taken ? PickMode::kIdle : PickMode::kBackgroundArmed);
    EXPECT_EQ(platform.log.empty(), !c.taken);
  }
}

TEST_F(PickTest, ClicksWhileBusyOrWithNoPickArmedDoNothing) {
  dialog.OnCommand(kBackgroundSettingButton);
  dialog.State().busy = true;
  platform.log.clear();
  dialog.OnLeftButtonDown(kBackgroundPixel);
  EXPECT_TRUE(platform.log.empty());
  EXPECT_EQ(dialog.State().pickMode, PickMode::kBackgroundArmed);

  dialog.State().busy = false;
  dialog.OnCommand(kStartStatisticsButton);
  platform.log.clear();
  dialog.OnLeftButtonDown(kBackgroundPixel);
  EXPECT_TRUE(platform.log.empty());
}

TEST_F(PickTest, PicksOnAPictureCountedByHandGiveItsFigures) {
  // tests/support/counted_picture.h: the background pick (0, 0, 90) leaves the 96 pixels
  // of the grain block, the chalk pick (250, 200, 150) its 6 chalk and 2 white pixels.
  const std::string counted = scratch.Path("counted.bmp");
  platform.pictures[counted] = tessivar::testing::CountedPicture();
  OpenPicture(counted);
  dialog.OnCommand(kBackgroundSettingButton);
  dialog.OnLeftButtonDown(tessivar::testing::kCountedBackgroundPixel);
  // The grain outline is two pixels deep along the block's left edge (x = 6), no deeper.
  const core::ColorWord grey = core::MakeColorWord(100, 100, 100);
  EXPECT_EQ(dialog.Canvas().Get(6, 8), core::kCyanMark);
  EXPECT_EQ(dialog.Canvas().Get(7, 8), core::kCyanMark);
  EXPECT_EQ(dialog.Canvas().Get(8, 8), grey);
  EXPECT_EQ(dialog.Canvas().Get(5, 8), tessivar::testing::kCountedBackground);
  dialog.OnCommand(kChalkSettingButton);
  dialog.OnLeftButtonDown(tessivar::testing::kCountedChalkPixel);
  EXPECT_EQ(dialog.State().chalk, core::SplitChalk(tessivar::testing::kCountedChalk));
  dialog.OnCommand(kStartStatisticsButton);
  // "米粒共： 96 单位,垩白共： 8 单位,垩白度为： 8.333%！" in GBK.
  const std::string line = std::string("\xC3\xD7\xC1\xA3\xB9\xB2\xA3\xBA ") + "96" +
                           " \xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB9\xB2\xA3\xBA " + "8" +
                           " \xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB6\xC8\xCE\xAA\xA3\xBA " + "8.333" +
                           "%\xA3\xA1";
  EXPECT_EQ(platform.fields[kResultField], line);
}

}  // namespace
}  // namespace tessivar::ui::testing
