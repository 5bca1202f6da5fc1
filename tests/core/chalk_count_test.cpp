#include "core/chalk_count.h"

#include <gtest/gtest.h>

#include "core/outline_pass.h"
#include "core/pixel_classes.h"
#include "tests/support/ascii_canvas.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::core {
namespace {

using testing::AsciiCanvas;

AnalysisState PictureOpenState() {
  AnalysisState state;
  state.background = kResetBackground;
  state.chalk = kResetChalk;
  state.chalk.hi = state.chalk.mid = state.chalk.lo = kPictureOpenChalkThreshold;
  return state;
}

// 12 x 12: the interior is x, y in [4, 8).
std::vector<std::string> Picture() {
  return {"############", "############", "############", "############",
          "....##WW....", "....##WW....", "....#W......", "............",
          "WWWWWWWWWWWW", "WWWWWWWWWWWW", "WWWWWWWWWWWW", "WWWWWWWWWWWW"};
}

TEST(CountChalk, CountsOnlyTheInteriorAndBothClassesIndependently) {
  const AnalysisState state = PictureOpenState();
  const PictureCanvas canvas = AsciiCanvas(Picture());
  const auto count = CountChalk(state, canvas);
  ASSERT_TRUE(count.has_value());
  // Interior rows 4-7: "##WW", "##WW", "#W..", "....".
  EXPECT_EQ(*count, (ChalkCount{10, 5}));
}

TEST(CountChalk, SeesTheMarksAsWhatTheyLookLike) {
  const AnalysisState state = PictureOpenState();
  const PictureCanvas canvas =
      AsciiCanvas({"............", "............", "............", "............", "....ccww....",
                   "....cw.#....", "............", "............", "............", "............",
                   "............", "............"});
  // Cyan counts as grain, not chalk (its lo is 0); white counts as both: "ccww" and
  // "cw.#".
  EXPECT_EQ(CountChalk(state, canvas), (ChalkCount{7, 3}));
}

TEST(CountChalk, NoGrainIsReported) {
  const AnalysisState state = PictureOpenState();
  EXPECT_FALSE(CountChalk(state, *PictureCanvas::Create(50, 50, 0x00101010u)).has_value());
  // A bright picture too small to have an interior.
  EXPECT_FALSE(CountChalk(state, *PictureCanvas::Create(100, 8, kWhiteMark)).has_value());
  EXPECT_FALSE(CountChalk(state, PictureCanvas()).has_value());
}

TEST(CountChalk, EqualsTheClassifiersOverTheInterior) {
  // The row loop must agree with the classifiers pixel for pixel, also with marks on the
  // canvas, odd settings and components outside the byte range.
  PictureCanvas canvas = testing::MakeSyntheticRice({.width = 203, .height = 151, .seed = 5});
  AnalysisState marked = PictureOpenState();
  (void)DrawGrainOutline(marked, canvas);
  (void)DrawChalkOutline(marked, canvas);

  std::vector<AnalysisState> states(4);
  states[0] = PictureOpenState();
  states[1].background = SplitBackground(0x00505A28u);
  states[1].chalk = SplitChalk(0x00C8B4DCu);
  states[2].background = {0, -5, 300, 0};
  states[2].chalk = {0, -1, 0, 256};
  states[3].background = SplitBackground(0x00808080u);
  states[3].tolerance = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE(i);
    ChalkCount expected;
    const PictureRect interior = canvas.Interior();
    for (std::int32_t x = interior.left; x < interior.right; ++x) {
      for (std::int32_t y = interior.top; y < interior.bottom; ++y) {
        expected.grainPixels += IsGrainPixel(states[i], canvas, x, y);
        expected.chalkPixels += IsChalkPixel(states[i], canvas, x, y);
      }
    }
    ASSERT_GT(expected.grainPixels, 0);
    EXPECT_EQ(CountChalk(states[i], canvas), expected);
  }
}

TEST(CountChalk, ToleranceAndThresholdsAtTheirBoundaries) {
  // Background grey 70, thresholds red 200, green 150, blue 100. In the interior of a
  // 12 x 12 picture (x, y in [4, 8)), one pixel of each case on a background of 70:
  // components exactly 60 away are background, 61 away grain; exactly the thresholds
  // is chalk, one below in any byte is not.
  AnalysisState state;
  state.background = SplitBackground(MakeColorWord(70, 70, 70));
  state.chalk = SplitChalk(MakeColorWord(200, 150, 100));
  PictureCanvas canvas = *PictureCanvas::Create(12, 12, MakeColorWord(70, 70, 70));
  const ColorWord pixels[] = {
      MakeColorWord(130, 70, 70),   MakeColorWord(70, 130, 70),   MakeColorWord(70, 70, 130),
      MakeColorWord(10, 70, 70),    MakeColorWord(70, 10, 70),    MakeColorWord(70, 70, 10),
      MakeColorWord(131, 70, 70),   MakeColorWord(70, 131, 70),   MakeColorWord(70, 70, 131),
      MakeColorWord(70, 9, 70),     MakeColorWord(200, 150, 100), MakeColorWord(199, 150, 100),
      MakeColorWord(200, 149, 100), MakeColorWord(200, 150, 99),  MakeColorWord(255, 255, 255),
  };
  for (std::size_t i = 0; i < std::size(pixels); ++i) {
    const auto k = static_cast<std::int32_t>(i);
    canvas.Set(4 + k % 4, 4 + k / 4, pixels[i]);
  }
  // Grain: the four 61 or 59 cases and the five bright ones; chalk: the thresholds
  // themselves and white.
  EXPECT_EQ(CountChalk(state, canvas), (ChalkCount{9, 2}));
}

}  // namespace
}  // namespace tessivar::core
