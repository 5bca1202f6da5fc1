// A result belongs to the settings it was counted with: once a pick or a refresh changes
// them, the result field empties until the next Start statistics, and Save stores the
// empty line with the new colours rather than an old line beside them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/result_line.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

std::string LittleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

// TwoGrains as Open picture leaves it, counted: 944 grain pixels, 108 chalky.
const std::string kCounted = core::ResultLine({944, 108});

class ResultClearingTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
  }
  // A fresh dialog with TwoGrains opened and counted.
  void OpenAndCount(FakePlatform& fake, MainDialog& subject) {
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    OpenPictureIn(fake, subject, picturePath);
    subject.OnCommand(kStartStatisticsButton);
    ASSERT_EQ(subject.resultText, kCounted);
  }
  std::string picturePath;
};

TEST_F(ResultClearingTest, AChangeOfTheSettingsClearsTheResultAndNothingElseDoes) {
  using Act = std::function<void(MainDialog&)>;
  const auto pick = [](ControlId arm, core::PicturePoint at) {
    return Act([arm, at](MainDialog& d) {
      d.OnCommand(arm);
      d.OnLeftButtonDown(at);
    });
  };
  struct Case {
    const char* name;
    Act act;
    bool cleared;
  };
  const Case cases[] = {
      // The background (12, 12, 12) replaces black.
      {"accepted background pick", pick(kBackgroundSettingButton, {2, 2}), true},
      // The chalky core (230, 230, 230) replaces the thresholds 159.
      {"accepted chalk pick", pick(kChalkSettingButton, {17, 20}), true},
      // The grey grain is too bright for a background: the old setting comes back.
      {"rejected background pick", pick(kBackgroundSettingButton, {15, 12}), false},
      {"click with no pick armed",
       [](MainDialog& d) {
         d.OnLeftButtonDown({17, 20});
       },
       false},
      // The chalk word turns from white into 159, 159, 159.
      {"chalk refresh after Open picture", [](MainDialog& d) { d.OnCommand(kRefreshChalkButton); },
       true},
      // Black composed from black: nothing changes.
      {"background refresh of the same colour",
       [](MainDialog& d) { d.OnCommand(kRefreshBackgroundButton); }, false},
      {"background refresh of a new colour",
       [](MainDialog& d) {
         d.backgroundEcho = {30, 20, 10};
         d.OnCommand(kRefreshBackgroundButton);
       },
       true},
      // Refused, but the recomposed colour stays in force all the same.
      {"refused background refresh",
       [](MainDialog& d) {
         d.backgroundEcho.hi = 91;
         d.OnCommand(kRefreshBackgroundButton);
       },
       true},
      {"Background setting alone", [](MainDialog& d) { d.OnCommand(kBackgroundSettingButton); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    OpenAndCount(fake, subject);
    c.act(subject);
    const std::string expected = c.cleared ? "" : kCounted;
    EXPECT_EQ(subject.resultText, expected);
    EXPECT_EQ(fake.fields[kResultField], expected);
  }
}

TEST_F(ResultClearingTest, SaveAfterAChangedPickStoresTheNewColourWithAnEmptyLine) {
  FakePlatform& fake = platform;
  OpenAndCount(fake, dialog);
  dialog.OnCommand(kChalkSettingButton);
  dialog.OnLeftButtonDown({17, 20});
  Save(scratch.Path("changed.tvr"));
  // Background black, chalk (230, 230, 230), the path, and a line of no bytes.
  const std::string expected = LittleEndian(0) + LittleEndian(0x00E6E6E6u) +
                               LittleEndian(static_cast<std::uint32_t>(picturePath.size())) +
                               picturePath + LittleEndian(0);
  EXPECT_EQ(ReadBytes(scratch.Path("changed.tvr")), expected);

  // The next count brings a line back: the core, 9 x 12 pixels at 230 with the white
  // marks on its edge, is still all the chalk.
  dialog.OnCommand(kStartStatisticsButton);
  EXPECT_EQ(dialog.resultText, kCounted);
  EXPECT_EQ(fake.fields[kResultField], kCounted);
}

}  // namespace
}  // namespace tessivar::ui::testing
