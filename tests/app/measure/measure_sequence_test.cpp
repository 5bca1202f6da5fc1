// The replayed sequences against the core called step by step, and on small pictures
// whose counts follow from the drawing.
#include "app/measure/measure_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color_settings.h"
#include "core/outline_pass.h"
#include "tests/support/ascii_canvas.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

using core::AnalysisState;
using core::ChalkCount;
using core::MakeColorWord;
using core::PictureCanvas;

// What the window's handlers do, one core call after the other.
std::optional<ChalkCount> WindowSequence(PictureCanvas& canvas, const Picks& picks) {
  AnalysisState state;
  state.background = core::kResetBackground;
  state.chalk = core::kResetChalk;
  EXPECT_EQ(core::DrawGrainOutline(state, canvas).failedMarks, 0u);
  state.chalk.hi = state.chalk.mid = state.chalk.lo = 159;
  EXPECT_EQ(core::DrawChalkOutline(state, canvas).failedMarks, 0u);
  if (picks.background) {
    state.background = core::SplitBackground(*picks.background);
    EXPECT_EQ(core::DrawGrainOutline(state, canvas).failedMarks, 0u);
  }
  if (picks.chalk) {
    state.chalk = core::SplitChalk(*picks.chalk);
    EXPECT_EQ(core::DrawChalkOutline(state, canvas).failedMarks, 0u);
  }
  EXPECT_TRUE(core::SettingsValid(state.background, state.chalk, state.tolerance));
  return core::CountChalk(state, canvas);
}

std::optional<ChalkCount> WindowFileSequence(PictureCanvas& canvas, core::ColorWord background,
                                             core::ColorWord chalk) {
  AnalysisState state;
  state.background = core::SplitBackground(background);
  state.chalk = core::SplitChalk(chalk);
  EXPECT_EQ(core::DrawGrainOutline(state, canvas).failedMarks, 0u);
  EXPECT_EQ(core::DrawChalkOutline(state, canvas).failedMarks, 0u);
  return core::CountChalk(state, canvas);
}

struct PickCase {
  const char* name;
  Picks picks;
};

const PickCase kPickCases[] = {
    {"no picks", {}},
    {"background", {MakeColorWord(20, 22, 25), std::nullopt}},
    {"chalk", {std::nullopt, MakeColorWord(205, 210, 200)}},
    {"both", {MakeColorWord(12, 12, 12), MakeColorWord(180, 185, 190)}},
};

TEST(MeasureSequence, PictureGivesWhatTheCoreGivesStepByStep) {
  for (const std::uint64_t seed : {3u, 17u}) {
    const PictureCanvas picture =
        tessivar::testing::MakeSyntheticRice({.width = 300, .height = 220, .seed = seed});
    for (const PickCase& c : kPickCases) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      PictureCanvas expected = picture;
      const std::optional<ChalkCount> want = WindowSequence(expected, c.picks);
      ASSERT_TRUE(want.has_value());
      PictureCanvas measured = picture;
      const Measurement got = MeasurePicture(measured, c.picks);
      EXPECT_EQ(got.failure, MeasureFailure::kNone);
      EXPECT_EQ(got.count, want);
      EXPECT_TRUE(std::equal(measured.Pixels().begin(), measured.Pixels().end(),
                             expected.Pixels().begin()));
      EXPECT_EQ(got.backgroundWord, c.picks.background.value_or(0u));
      EXPECT_EQ(got.chalkWord, c.picks.chalk.value_or(0x00FFFFFFu));
    }
  }
}

TEST(MeasureSequence, AnalysisRecordGivesWhatTheCoreGivesStepByStep) {
  const PictureCanvas picture =
      tessivar::testing::MakeSyntheticRice({.width = 260, .height = 240, .seed = 9});
  for (const auto& [background, chalk] :
       {std::pair{0u, 0x00FFFFFFu},
        std::pair{MakeColorWord(20, 20, 20), MakeColorWord(200, 200, 200)}}) {
    SCOPED_TRACE(chalk);
    PictureCanvas expected = picture;
    const std::optional<ChalkCount> want = WindowFileSequence(expected, background, chalk);
    PictureCanvas measured = picture;
    const Measurement got = MeasureAnalysisRecord(measured, background, chalk);
    EXPECT_EQ(got.count, want);
    EXPECT_TRUE(
        std::equal(measured.Pixels().begin(), measured.Pixels().end(), expected.Pixels().begin()));
  }
}

// 20 x 20, interior [4, 16): an 8 x 8 grey grain with a 2 x 2 chalky core.
PictureCanvas Block() {
  std::vector<std::string> rows(20, std::string(20, '.'));
  for (std::size_t y = 6; y < 14; ++y) rows[y].replace(6, 8, "########");
  for (std::size_t y = 9; y < 11; ++y) rows[y].replace(9, 2, "WW");
  return tessivar::testing::AsciiCanvas(rows);
}

TEST(MeasureSequence, CountsFollowFromTheDrawing) {
  struct Case {
    const char* name;
    Picks picks;
    ChalkCount count;
  };
  const Case cases[] = {
      // Grey and white are both grain; only the core reaches 159; cyan marks stay grain.
      {"open picture", {}, {64, 4}},
      // Thresholds 128 take in the grey too, but not the cyan marks (red 0): a grain
      // mark fires at an edge pixel and also marks its inner neighbour, so the cyan ring
      // is two pixels deep and leaves the inner 4 x 4.
      {"chalk pick grey", {std::nullopt, 0x00808080u}, {64, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureCanvas canvas = Block();
    const Measurement got = MeasurePicture(canvas, c.picks);
    ASSERT_EQ(got.failure, MeasureFailure::kNone);
    EXPECT_EQ(got.count, c.count);
  }
  // An analysis file saved right after Open picture holds the white chalk word, so its
  // thresholds come back as 255 and the core (240) is no longer chalk.
  PictureCanvas canvas = Block();
  EXPECT_EQ(MeasureAnalysisRecord(canvas, 0, 0x00FFFFFFu).count, (ChalkCount{64, 0}));
}

TEST(MeasureSequence, FailuresOfStartStatistics) {
  PictureCanvas black =
      tessivar::testing::AsciiCanvas(std::vector<std::string>(12, "............"));
  EXPECT_EQ(MeasurePicture(black, {}).failure, MeasureFailure::kNoGrain);
  // Stored words are used unchecked; the count then refuses them.
  PictureCanvas block = Block();
  const Measurement refused =
      MeasureAnalysisRecord(block, MakeColorWord(100, 100, 100), 0x00FFFFFFu);
  EXPECT_EQ(refused.failure, MeasureFailure::kSettingsInvalid);
  EXPECT_FALSE(refused.count.has_value());
}

TEST(MeasureSequence, PicksAreCheckedAsTheWindowChecksThem) {
  struct Case {
    const char* name;
    Picks picks;
    PickCheck expected;
  };
  const Case cases[] = {
      {"none", {}, PickCheck::kAccepted},
      {"background at the limit 90",
       {MakeColorWord(90, 90, 90), std::nullopt},
       PickCheck::kAccepted},
      {"background blue 91", {MakeColorWord(0, 0, 91), std::nullopt}, PickCheck::kRejected},
      {"chalk 60 above black", {std::nullopt, MakeColorWord(60, 60, 60)}, PickCheck::kRejected},
      {"chalk 61 above black in red",
       {std::nullopt, MakeColorWord(61, 0, 0)},
       PickCheck::kAccepted},
      {"chalk tested against the picked background",
       {MakeColorWord(40, 40, 40), MakeColorWord(100, 100, 100)},
       PickCheck::kRejected},
      {"both valid", {MakeColorWord(40, 40, 40), MakeColorWord(101, 40, 40)}, PickCheck::kAccepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckPicks(c.picks), c.expected);
  }
}

}  // namespace
}  // namespace tessivar::measure
