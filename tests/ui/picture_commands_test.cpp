// Open picture and the reset before it: the states the command leaves after a loaded,
// an unloadable and a cancelled picture, and the busy state around its passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

const std::vector<ControlId> kGroup = {1005, 1004, 1009, 1010, 1016, 1012, 1017, 1014,
                                       1030, 1032, 1031, 1035, 1037, 1036, 1038, 1027,
                                       1039, 1026, 1034, 1033, 1040, 1041};

bool GroupEnabled(const FakePlatform& platform, bool on) {
  for (const ControlId id : kGroup) {
    const auto it = platform.enabled.find(id);
    if (it == platform.enabled.end() || it->second != on) return false;
  }
  return true;
}

bool SamePixels(const core::PictureCanvas& a, const core::PictureCanvas& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

// The reset values of the settings, their echoes and the pick mode.
void ExpectResetValues(MainDialog& d, const FakePlatform& platform) {
  EXPECT_EQ(d.State().background, core::kResetBackground);
  EXPECT_EQ(d.State().chalk, core::kResetChalk);
  EXPECT_EQ(d.State().pickMode, core::PickMode::kIdle);
  EXPECT_FALSE(d.State().busy);
  EXPECT_FALSE(d.State().grainOutlineShown);
  EXPECT_FALSE(d.State().chalkOutlineShown);
  EXPECT_TRUE(d.State().grainMarks.Empty());
  EXPECT_TRUE(d.State().chalkMarks.Empty());
  EXPECT_EQ(d.backgroundWordEcho, 0u);
  EXPECT_EQ(d.backgroundEcho, (ComponentEcho{0, 0, 0}));
  EXPECT_EQ(d.chalkWordEcho, 0x00FFFFFFu);
  EXPECT_EQ(d.chalkEcho, (ComponentEcho{255, 255, 255}));
  // ... and pushed into the hidden fields.
  EXPECT_EQ(platform.fields.at(kChalkWordEcho), "16777215");
  EXPECT_EQ(platform.fields.at(kChalkHiEcho), "255");
}

class OpenPictureTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
  }
  std::string picturePath;
};

TEST_F(OpenPictureTest, ALoadedPictureGetsBothDefaultOutlinesAndTheHintTimer) {
  dialog.resultText = "old result";
  OpenPicture(picturePath);

  const core::AnalysisState& state = dialog.State();
  EXPECT_EQ(state.background, core::kResetBackground);
  EXPECT_EQ(state.chalk, (core::ChalkSetting{0x00FFFFFFu, 159, 159, 159}));
  EXPECT_TRUE(state.grainOutlineShown);
  EXPECT_TRUE(state.chalkOutlineShown);
  EXPECT_FALSE(state.busy);
  EXPECT_EQ(platform.cursor, platform::CursorShape::kArrow);
  EXPECT_TRUE(SamePixels(dialog.Canvas(), OutlinedAsOpened(TwoGrains())));
  EXPECT_EQ(platform.shownCanvas, &dialog.Canvas());
  // Beside the marked display buffer, the picture as it was decoded.
  EXPECT_TRUE(SamePixels(dialog.LoadedPicture(), TwoGrains()));
  // The fields show the thresholds while the chalk word stays white.
  EXPECT_EQ(platform.fields[kChalkWordEcho], "16777215");
  for (const ControlId id : {kChalkHiEcho, kChalkMidEcho, kChalkLoEcho}) {
    EXPECT_EQ(platform.fields[id], "159") << id;
  }
  EXPECT_EQ(platform.fields[kBackgroundWordEcho], "0");
  EXPECT_EQ(platform.fields[kResultField], "");
  EXPECT_EQ(platform.fields[kStatusLine], texts::kStatusOpenPicture);
  EXPECT_TRUE(GroupEnabled(platform, true));
  EXPECT_EQ(dialog.imagePath, picturePath);
  EXPECT_EQ(dialog.analysisPath, picturePath);
  EXPECT_EQ(platform.swatches[kBackgroundSwatch], 0u);
  EXPECT_EQ(platform.swatches[kChalkSwatch], 0x00FFFFFFu);
  EXPECT_EQ(platform.timers, (std::map<int, int>{{101, 200}}));
  EXPECT_TRUE(platform.Calls("Message").empty());
}

TEST_F(OpenPictureTest, TheDialogStartsFromThePictureBeforeWithTheBmpFilterAndFlags) {
  OpenPicture(picturePath);
  OpenPicture(picturePath);
  ASSERT_EQ(platform.requests.size(), 2u);
  using enum platform::FileDialogFlags;
  for (const platform::FileDialogRequest& request : platform.requests) {
    EXPECT_EQ(request.kind, platform::FileDialogKind::kOpen);
    EXPECT_EQ(request.filter, "Bmp File (*.bmp)|*.bmp|");
    EXPECT_EQ(request.flags, kFileMustExist | kPathMustExist | kHideReadOnly | kOverwritePrompt);
  }
  EXPECT_EQ(platform.requests[0].initialName, "");
  EXPECT_EQ(platform.requests[1].initialName, picturePath);
}

TEST_F(OpenPictureTest, EachPassRunsInsideTheBusyStateAndIsShownAtOnce) {
  platform.log.clear();
  OpenPicture(picturePath);
  std::vector<std::string> sequence;
  for (const std::string& line : platform.log) {
    if (line.starts_with("Cursor") || line.starts_with("Marks") || line.starts_with("FillSwatch") ||
        line.starts_with("StartTimer")) {
      sequence.push_back(line);
    }
  }
  // Each pass names the marks it will restore (none on a new picture) and those it drew.
  EXPECT_EQ(sequence,
            (std::vector<std::string>{
                "MarksWillChange 0", "Cursor wait", "Cursor arrow",
                "MarksChanged " + std::to_string(dialog.State().grainMarks.Size()),
                "FillSwatch 1016 0", "FillSwatch 1017 16777215", "FillSwatch 1017 16777215",
                "MarksWillChange 0", "Cursor wait", "Cursor arrow",
                "MarksChanged " + std::to_string(dialog.State().chalkMarks.Size()),
                "StartTimer 101 200"}));
}

TEST_F(OpenPictureTest, ResetBeforeTheDialogAndAgainAfterTheNewPicture) {
  OpenPicture(picturePath);
  dialog.State().background = {0x00050505u, 5, 5, 5};
  dialog.State().pickMode = core::PickMode::kChalkArmed;
  dialog.resultText = "old";
  platform.log.clear();
  OpenPicture(picturePath);
  // Before the dialog: the reset's push and the status push. After the picture is shown:
  // its own push, the second reset's and the cleared result's, all before the 159s.
  const auto& log = platform.log;
  const auto dialogAt = std::find(log.begin(), log.end(), "FileDialog " + picturePath);
  const auto shownAt = std::find(log.begin(), log.end(), "ShowCanvas 60x44");
  ASSERT_NE(dialogAt, log.end());
  ASSERT_NE(shownAt, log.end());
  EXPECT_LT(dialogAt, shownAt);
  EXPECT_EQ(std::count(log.begin(), dialogAt, "SetText 1013 16777215"), 2);
  const auto thresholdsAt = std::find(shownAt, log.end(), "SetText 1035 159");
  EXPECT_EQ(std::count(shownAt, thresholdsAt, "SetText 1035 255"), 3);
  // The result is cleared only after the second reset; the 159 push shows it empty too.
  EXPECT_EQ(std::count(shownAt, thresholdsAt, "SetText 1015 old"), 2);
  EXPECT_EQ(std::count(shownAt, thresholdsAt, "SetText 1015 "), 2);
  EXPECT_EQ(dialog.State().pickMode, core::PickMode::kIdle);
}

TEST_F(OpenPictureTest, ACancelledDialogStillResetsAndKeepsThePictureWithoutItsMarks) {
  struct Case {
    const char* name;
    bool pictureBefore;
  };
  for (const Case c : {Case{"at start", false}, Case{"after a picture", true}}) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    if (c.pictureBefore) {
      OpenPictureIn(fake, subject, picturePath);
    }
    subject.State().background = {0x00050505u, 5, 5, 5};
    subject.backgroundEcho = {5, 5, 5};
    subject.resultText = "kept";
    const core::PictureCanvas before = subject.Canvas();
    const auto enabledBefore = fake.enabled;
    const auto timersBefore = fake.timers;
    fake.log.clear();

    subject.OnCommand(kOpenPictureButton);  // no answer: cancelled

    ExpectResetValues(subject, fake);
    EXPECT_EQ(subject.statusText, texts::kStatusOpenPicture);
    EXPECT_EQ(fake.fields[kStatusLine], texts::kStatusOpenPicture);
    EXPECT_EQ(subject.resultText, "kept");
    // The marks no list records any more go with the reset: the picture as loaded stays.
    EXPECT_TRUE(SamePixels(subject.Canvas(), c.pictureBefore ? TwoGrains() : before));
    EXPECT_TRUE(SamePixels(subject.Canvas(), subject.LoadedPicture()));
    EXPECT_EQ(fake.Calls("CanvasChanged").size(), c.pictureBefore ? 1u : 0u);
    EXPECT_EQ(fake.enabled, enabledBefore);
    EXPECT_EQ(fake.timers, timersBefore);
    EXPECT_TRUE(fake.Calls("LoadPicture").empty());
    EXPECT_TRUE(fake.Calls("ShowCanvas").empty());
    EXPECT_TRUE(fake.Calls("Cursor").empty());
  }
}

TEST_F(OpenPictureTest, AnUnloadablePictureIsNamedAndLeavesTheGroupEnabled) {
  struct Case {
    const char* name;
    bool pictureBefore;
  };
  const std::string broken = scratch.Path("broken.bmp");
  for (const Case c : {Case{"no picture before", false}, Case{"after a picture", true}}) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    if (c.pictureBefore) {
      OpenPictureIn(fake, subject, picturePath);
    }
    const core::PictureCanvas before = subject.Canvas();
    fake.log.clear();
    fake.fileAnswers.push_back(platform::FileChoice{broken, "bmp"});
    subject.OnCommand(kOpenPictureButton);

    EXPECT_EQ(fake.Calls("Message"),
              std::vector<std::string>{"Message " + std::string(texts::kMsgCannotLoadPicture) +
                                       broken + " | <none>"});
    ExpectResetValues(subject, fake);
    EXPECT_TRUE(GroupEnabled(fake, true));
    EXPECT_EQ(subject.imagePath, broken);
    EXPECT_EQ(subject.analysisPath, broken);
    EXPECT_TRUE(SamePixels(subject.Canvas(), c.pictureBefore ? TwoGrains() : before));
    // The picture as loaded is still there beside it for the picks.
    EXPECT_TRUE(SamePixels(subject.LoadedPicture(), subject.Canvas()));
    EXPECT_TRUE(fake.Calls("ShowCanvas").empty());
    EXPECT_TRUE(fake.Calls("StartTimer").empty());
    EXPECT_TRUE(fake.Calls("Cursor").empty());
  }
}

TEST_F(OpenPictureTest, TheNextPictureIsDecodedIntoTheMemoryOfTheCopyAsLoaded) {
  // The window holds the display buffer and the picture as loaded; while the next one
  // loads, the copy's memory is the loader's, so no third buffer is taken.
  const std::string second = scratch.Path("second.bmp");
  core::PictureCanvas other = *core::PictureCanvas::Create(30, 20, core::MakeColorWord(9, 9, 9));
  other.Set(10, 10, core::MakeColorWord(200, 200, 200));
  platform.pictures[second] = other;
  OpenPicture(picturePath);
  platform.spareSizes.clear();
  OpenPicture(second);
  OpenPicture(picturePath);
  EXPECT_EQ(platform.spareSizes, (std::vector<std::size_t>{60u * 44u, 30u * 20u}));
  EXPECT_TRUE(SamePixels(dialog.LoadedPicture(), TwoGrains()));
  EXPECT_TRUE(SamePixels(dialog.Canvas(), OutlinedAsOpened(TwoGrains())));
}

TEST_F(OpenPictureTest, APassThatCannotRecordItsMarksSaysSoOnceAndEndsTheWindowAsClose) {
  dialog.State().grainMarks.SetCapacityLimit(3);
  OpenPicture(picturePath);
  EXPECT_EQ(platform.Calls("Message"),
            std::vector<std::string>{"Message " + std::string(texts::kMsgMarkAllocationFailed) +
                                     " | <none>"});
  EXPECT_EQ(platform.ended, platform::DialogEnd::kOk);
  // The marks were drawn all the same; the pass ran to its end.
  EXPECT_TRUE(SamePixels(dialog.Canvas(), OutlinedAsOpened(TwoGrains())));
  // Close pulled after the message.
  const auto& log = platform.log;
  const auto message = std::find_if(log.begin(), log.end(),
                                    [](const std::string& l) { return l.starts_with("Message"); });
  EXPECT_NE(std::find(message, log.end(), "GetText 1011"), log.end());
}

}  // namespace
}  // namespace tessivar::ui::testing
