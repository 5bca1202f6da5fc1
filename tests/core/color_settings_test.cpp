/*
 * Pins the byte order of colour words, the step between a word and its components in both
 * directions, and the rule that accepts a background and chalk pair. The validity cases sit on
 * both sides of the limits: a background component may be at most 90, and at least one chalk byte
 * must exceed the same background byte by more than the tolerance. Word and components are
 * separate fields that can disagree, and some cases rely on that to show which one is read.
 */
#include "core/color_settings.h"

#include <gtest/gtest.h>

namespace tessivar::core {
namespace {

TEST(ColorWord, BytesAreRedGreenBlueFromTheLowEnd) {
  constexpr ColorWord word = 0x00336699u;
  EXPECT_EQ(Lo(word), 0x99u);
  EXPECT_EQ(Mid(word), 0x66u);
  EXPECT_EQ(Hi(word), 0x33u);
  // The arguments run from the low byte up, the reverse of the setting initialisers, which list
  // hi, mid and lo after the word.
  EXPECT_EQ(MakeColorWord(0x99, 0x66, 0x33), word);
  EXPECT_EQ(Hi(0xFF123456u), 0x12u) << "bits 24-31 are not part of any byte";
}

TEST(ColorSettings, SplitTakesTheWordAndItsBytes) {
  EXPECT_EQ(SplitBackground(0x00102030u), (BackgroundSetting{0x00102030u, 0x10, 0x20, 0x30}));
  EXPECT_EQ(SplitChalk(0xAB9F8F7Fu), (ChalkSetting{0xAB9F8F7Fu, 0x9F, 0x8F, 0x7F}))
      << "the word is kept whole, the components come from bits 0-23";
}

TEST(ColorSettings, ComposeBuildsTheWordFromTheComponents) {
  ChalkSetting chalk = kResetChalk;
  chalk.hi = chalk.mid = chalk.lo = kPictureOpenChalkThreshold;
  // Changing the thresholds leaves the word white until this call rebuilds it; 159 is 0x9F in each
  // byte.
  ComposeChalk(chalk);
  EXPECT_EQ(chalk.color, 0x009F9F9Fu);

  // The word starts at 0 and the components all differ, so a swapped pair or an untouched word
  // would show.
  BackgroundSetting background{0, 1, 2, 3};
  ComposeBackground(background);
  EXPECT_EQ(background.color, 0x00010203u);
}

TEST(ColorSettings, ResetValues) {
  EXPECT_EQ(kResetBackground, (BackgroundSetting{0, 0, 0, 0}));
  EXPECT_EQ(kResetChalk, (ChalkSetting{0x00FFFFFFu, 255, 255, 255}));
  // The boundary cases below hang on this value: 61 over 0 passes, 150 over 90 does not.
  EXPECT_EQ(kTolerance, 60);
}

struct ValidityCase {
  const char* name;
  BackgroundSetting background;
  ChalkSetting chalk;
  bool valid;
};

// The background is judged by its components, the chalk by its word alone. Against 90, a chalk
// byte of 0x96 is 150 and falls short, while 0x97 is 151 and passes.
TEST(SettingsValid, Boundaries) {
  const ChalkSetting white = kResetChalk;
  const ValidityCase cases[] = {
      {"limit background, white chalk", SplitBackground(0x005A5A5Au), white, true},
      {"hi 91", {0, 91, 0, 0}, white, false},
      {"mid 91", {0, 0, 91, 0}, white, false},
      {"lo 91", {0, 0, 0, 91}, white, false},
      {"negative component is huge unsigned", {0, -1, 0, 0}, white, false},
      {"difference of exactly 60 is not enough", SplitBackground(0x005A5A5Au),
       SplitChalk(0x00969696u), false},
      {"hi 151 over 90 is enough", SplitBackground(0x005A5A5Au), SplitChalk(0x00975A5Au), true},
      {"lo alone is enough", SplitBackground(0), SplitChalk(0x0000003Du), true},
      // Each chalk byte against the same background byte: the other two background
      // bytes are 90, so a byte compared with the wrong one falls short.
      {"lo against lo", SplitBackground(0x005A5A00u), SplitChalk(0x0000003Du), true},
      {"mid against mid", SplitBackground(0x005A005Au), SplitChalk(0x00003D00u), true},
      {"hi against hi", SplitBackground(0x00005A5Au), SplitChalk(0x003D0000u), true},
      {"mid 150 over mid 90 is not enough, whatever lo and hi are", SplitBackground(0x00005A00u),
       SplitChalk(0x00009600u), false},
      {"chalk darker than background", SplitBackground(0x005A5A5Au), SplitChalk(0), false},
      {"reset settings", kResetBackground, kResetChalk, true},
      {"word read, not thresholds (picture-open: thresholds 159, word white)",
       SplitBackground(0x005A5A5Au), ChalkSetting{0x00FFFFFFu, 255, 255, 255}, true},
      {"thresholds ignored: bright thresholds, dark word", kResetBackground,
       ChalkSetting{0x00000000u, 255, 255, 255}, false},
  };
  for (const ValidityCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsValid(c.background, c.chalk, kTolerance), c.valid);
  }
}

// The background limit is tested before the contrast, so a pair that breaks both rules reports
// only the background.
TEST(FaultOf, NamesTheFirstRuleThatFails) {
  const struct {
    const char* name;
    BackgroundSetting background;
    ChalkSetting chalk;
    SettingsFault fault;
  } cases[] = {
      {"valid", SplitBackground(0x005A5A5Au), kResetChalk, SettingsFault::kNone},
      {"background mid 91", {0, 0, 91, 0}, kResetChalk, SettingsFault::kBackgroundTooBright},
      // Both rules fail: the background's comes first.
      {"bright background, dark chalk", SplitBackground(0x00A0A0A0u), SplitChalk(0x00101010u),
       SettingsFault::kBackgroundTooBright},
      {"difference of exactly 60", SplitBackground(0x005A5A5Au), SplitChalk(0x00969696u),
       SettingsFault::kChalkNotBrighter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FaultOf(c.background, c.chalk, kTolerance), c.fault);
  }
}

// ComposeChalk is not called here, so the word is still white and the contrast judged is 255 over
// 0, not 159 over 0.
TEST(SettingsValid, PictureOpenSettingsAreValid) {
  ChalkSetting chalk = kResetChalk;
  chalk.hi = chalk.mid = chalk.lo = kPictureOpenChalkThreshold;
  EXPECT_TRUE(SettingsValid(kResetBackground, chalk, kTolerance));
}

}  // namespace
}  // namespace tessivar::core
