// What a pick tells the operator and where it points: the status line's note after a
// refused pick, the seed a click can take when zoomed out, and which clicks the handlers
// leave to the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui::testing {
namespace {

using core::PickMode;

// Pixels of TwoGrains: background, grey grain (too bright for a background), chalky core.
constexpr core::PicturePoint kBackgroundPixel{2, 2};
constexpr core::PicturePoint kGrainPixel{15, 12};
constexpr core::PicturePoint kChalkPixel{17, 20};

class PickFeedbackTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
  }
  const std::string picturePath = scratch.Path("rice.bmp");
};

TEST_F(PickFeedbackTest, ARefusedPickSaysOnTheStatusLineWhichSettingIsWrongAndTheColourTaken) {
  const auto filled = [](std::string_view pattern, const std::string& first,
                         const std::string& second) {
    std::string text(pattern);
    text.replace(text.find("%1"), 2, first);
    if (const std::size_t at = text.find("%2"); at != std::string::npos)
      text.replace(at, 2, second);
    return text;
  };
  struct Case {
    const char* name;
    core::BackgroundSetting background;
    core::ChalkSetting chalk;
    ControlId arm;
    core::PicturePoint pixel;
    std::string note;
  };
  const core::ChalkSetting white = core::kResetChalk;
  const Case cases[] = {
      {"background with a component above 90", core::kResetBackground, white,
       kBackgroundSettingButton, kGrainPixel,
       filled(texts::kNoteBackgroundTooBright, "120,125,130", "")},
      {"background too close to the chalk", core::kResetBackground,
       core::SplitChalk(core::MakeColorWord(70, 70, 70)), kBackgroundSettingButton,
       kBackgroundPixel, filled(texts::kNoteBackgroundNearChalk, "12,12,12", "70,70,70")},
      {"chalk too close to the background", core::kResetBackground, white, kChalkSettingButton,
       kBackgroundPixel, filled(texts::kNoteChalkNearBackground, "12,12,12", "0,0,0")},
      // As an analysis file may store it: the background is what is wrong.
      {"chalk beside a background above 90",
       core::SplitBackground(core::MakeColorWord(100, 100, 95)), white, kChalkSettingButton,
       kChalkPixel, filled(texts::kNoteChalkBackgroundTooBright, "230,230,230", "100,100,95")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(picturePath);
    dialog.State().background = c.background;
    dialog.State().chalk = c.chalk;
    dialog.OnCommand(c.arm);
    dialog.OnLeftButtonDown(c.pixel);
    ASSERT_NE(dialog.State().pickMode, PickMode::kIdle);
    EXPECT_EQ(platform.fields[kStatusLine], c.note);
    // The hint ticks leave it there while the pick waits.
    dialog.OnTimer(kHintTimerId);
    EXPECT_EQ(platform.fields[kStatusLine], c.note);
  }
  // An accepted pick, or any command, ends the note.
  dialog.OnCommand(kBackgroundSettingButton);
  dialog.OnLeftButtonDown(kGrainPixel);
  dialog.OnLeftButtonDown(kBackgroundPixel);
  dialog.OnTimer(kHintTimerId);
  EXPECT_NE(platform.fields[kStatusLine],
            filled(texts::kNoteBackgroundTooBright, "120,125,130", ""));
  dialog.OnLeftButtonDown(kGrainPixel);
  dialog.OnCommand(kBackgroundSettingButton);
  dialog.OnLeftButtonDown(kGrainPixel);
  dialog.OnCommand(kHelpButton);
  dialog.OnTimer(kHintTimerId);
  // The hint of the focused control, Open picture.
  EXPECT_EQ(platform.fields[kStatusLine], texts::kHintOpenPicture);
}

TEST_F(PickFeedbackTest, ZoomedOutThePointerGoesToAPixelAClickTakesThatPassesTheSeedTest) {
  // The first dark pixel from (100, 100) is (100, 125), but at a third only every third
  // column and row (2, 5, ..., 101, 104, ...) can be clicked: the seed is the first of
  // those that is dark, beside a grain whose pixels lie on clickable ones.
  core::PictureCanvas picture =
      *core::PictureCanvas::Create(300, 260, core::MakeColorWord(125, 125, 125));
  picture.Set(100, 125, core::MakeColorWord(8, 8, 8));
  picture.Set(104, 140, core::MakeColorWord(9, 9, 9));
  const std::string seeded = scratch.Path("seeded.bmp");
  platform.pictures[seeded] = picture;
  OpenPicture(seeded);
  platform.clickable.emplace();
  for (int x = 2; x < 300; x += 3) platform.clickable->columns.push_back(x);
  for (int y = 2; y < 260; y += 3) platform.clickable->rows.push_back(y);
  platform.log.clear();
  dialog.OnCommand(kBackgroundSettingButton);
  EXPECT_EQ(platform.Calls("MovePointer"), std::vector<std::string>{"MovePointer 104,140"});
  EXPECT_EQ(dialog.OnLeftButtonDown({104, 140}), platform::ClickUse::kTaken);
  EXPECT_EQ(dialog.State().background.color, core::MakeColorWord(9, 9, 9));
}

TEST_F(PickFeedbackTest, OnlyAClickWithNoPickArmedIsLeftToTheWindow) {
  EXPECT_EQ(dialog.OnLeftButtonDown(kBackgroundPixel), platform::ClickUse::kFree);
  dialog.OnCommand(kBackgroundSettingButton);
  // Beside the picture the pick stays armed: the click is still the pick's.
  EXPECT_EQ(dialog.OnLeftButtonDown({-1, -1}), platform::ClickUse::kTaken);
  dialog.State().busy = true;
  EXPECT_EQ(dialog.OnLeftButtonDown(kBackgroundPixel), platform::ClickUse::kTaken);
  dialog.State().busy = false;
  EXPECT_EQ(dialog.OnLeftButtonDown(kBackgroundPixel), platform::ClickUse::kTaken);
  EXPECT_EQ(dialog.OnLeftButtonDown(kBackgroundPixel), platform::ClickUse::kFree);
}

}  // namespace
}  // namespace tessivar::ui::testing
