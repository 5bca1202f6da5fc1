// The passes, the restores and the count with their rows shared out in bands (every row
// a band of its own, run last band first, and bands on real helper threads) against the
// same work on one thread and against the literal rule: the same marks in the same
// order, the same saved colours, the same canvas and the same counts, on pictures whose
// grains cross every band border, strip border and band-of-strips border.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/band_pool.h"
#include "core/chalk_count.h"
#include "core/outline_pass.h"
#include "tests/support/helper_threads.h"
#include "tests/support/split_bands.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::core {
namespace {

using testing::EveryRowABand;

AnalysisState PictureOpenState() {
  AnalysisState state;
  state.background = kResetBackground;
  state.chalk = kResetChalk;
  state.chalk.hi = state.chalk.mid = state.chalk.lo = kPictureOpenChalkThreshold;
  return state;
}

std::vector<MarkNode> NodesOf(const MarkList& list) {
  return {list.Nodes().begin(), list.Nodes().end()};
}

std::vector<ColorWord> PixelsOf(const PictureCanvas& canvas) {
  return {canvas.Pixels().begin(), canvas.Pixels().end()};
}

// What the window's sequence leaves: every list, the canvas and the count.
struct SequenceResult {
  std::vector<std::vector<MarkNode>> marks;
  std::vector<ColorWord> canvas;
  std::optional<ChalkCount> count;
  std::size_t failedMarks = 0;
};

// Open picture's two passes, a background pick and a chalk pick with their passes, a
// refresh that restores both lists, the passes again and Start statistics.
SequenceResult Sequence(PictureCanvas canvas, BandRunner* bands) {
  SequenceResult run;
  AnalysisState state = PictureOpenState();
  const auto pass = [&](bool grain) {
    const PassOutcome outcome =
        grain ? DrawGrainOutline(state, canvas, bands) : DrawChalkOutline(state, canvas, bands);
    run.failedMarks += outcome.failedMarks;
    run.marks.push_back(NodesOf(grain ? state.grainMarks : state.chalkMarks));
  };
  pass(true);
  pass(false);
  state.background = SplitBackground(MakeColorWord(20, 22, 24));
  pass(true);
  state.chalk = SplitChalk(MakeColorWord(205, 205, 205));
  pass(false);
  RestoreMarks(state.chalkMarks, canvas, bands);
  RestoreMarks(state.grainMarks, canvas, bands);
  run.canvas = PixelsOf(canvas);
  run.marks.push_back({});
  pass(true);
  pass(false);
  run.count = CountChalk(state, canvas, bands);
  run.canvas.insert(run.canvas.end(), canvas.Pixels().begin(), canvas.Pixels().end());
  return run;
}

void ExpectSameRun(const SequenceResult& banded, const SequenceResult& alone) {
  EXPECT_EQ(banded.failedMarks, alone.failedMarks);
  EXPECT_EQ(banded.count, alone.count);
  ASSERT_EQ(banded.marks.size(), alone.marks.size());
  for (std::size_t i = 0; i < alone.marks.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "list after step " << i);
    EXPECT_EQ(banded.marks[i].size(), alone.marks[i].size());
    EXPECT_TRUE(banded.marks[i] == alone.marks[i]);
  }
  EXPECT_TRUE(banded.canvas == alone.canvas);
}

struct Size {
  std::int32_t width, height;
};

// Widths around the strips (62 columns), the bands of 8 and of 32 strips (496 and 1984
// columns) and the 64-bit words; heights over many bands of rows.
constexpr Size kSizes[] = {{9, 9},     {70, 300},  {130, 257}, {497, 200},
                           {640, 480}, {1985, 90}, {2110, 160}};

TEST(BandedPasses, EveryRowABandGivesTheSameMarksCanvasAndCount) {
  std::uint64_t seed = 11;
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const PictureCanvas picture =
        testing::MakeSyntheticRice({.width = size.width, .height = size.height, .seed = seed++});
    const SequenceResult alone = Sequence(picture, nullptr);
    EveryRowABand rows;
    ExpectSameRun(Sequence(picture, &rows), alone);
    if (size.height > 9) {
      EXPECT_GT(rows.runs, 0) << "the work was never split";
    }
    ASSERT_TRUE(alone.count.has_value() || size.width == 9);
  }
}

TEST(BandedPasses, HelperThreadsGiveTheSameMarksCanvasAndCount) {
  BandPool pool;
  testing::HelperThreads helpers(pool, 3);
  std::uint64_t seed = 40;
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const PictureCanvas picture =
        testing::MakeSyntheticRice({.width = size.width, .height = size.height, .seed = seed++});
    helpers.WaitUntilIdle();
    ExpectSameRun(Sequence(picture, &pool), Sequence(picture, nullptr));
  }
}

// The strips marked on lent threads against the literal rule, as the single-thread scan
// is checked against it.
template <class PixelClass>
void ExpectSharedScanIsTheRule(const PictureCanvas& original, const PixelClass& inClass,
                               ColorWord mark) {
  PictureCanvas literal = original;
  MarkList literalMarks;
  const PassOutcome a = SequentialOutline(literal, literalMarks, inClass, mark);
  PictureCanvas strips = original;
  MarkList stripMarks;
  EveryRowABand rows;
  const std::optional<PassOutcome> b =
      StripOutline(strips, stripMarks, inClass, mark, StripVisit::kBuckets, &rows);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(a.failedMarks, b->failedMarks);
  EXPECT_TRUE(NodesOf(literalMarks) == NodesOf(stripMarks));
  EXPECT_TRUE(PixelsOf(literal) == PixelsOf(strips));
}

TEST(BandedPasses, SharedStripsAreTheLiteralRule) {
  std::uint64_t seed = 70;
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    PictureCanvas picture =
        testing::MakeSyntheticRice({.width = size.width, .height = size.height, .seed = seed++});
    ExpectSharedScanIsTheRule(picture, GrainClass{kResetBackground, kTolerance}, kCyanMark);
    ExpectSharedScanIsTheRule(picture, ChalkClass{PictureOpenState().chalk}, kWhiteMark);
    // Over the other pass's marks.
    AnalysisState state = PictureOpenState();
    (void)DrawChalkOutline(state, picture);
    ExpectSharedScanIsTheRule(picture, GrainClass{SplitBackground(0x00141414u), kTolerance},
                              kCyanMark);
  }
}

TEST(BandedPasses, AListWithALimitIsMarkedAsOnOneThread) {
  // Where the list may refuse nodes, what a strip records depends on the strips before
  // it: the marks, the failures and the canvas are still those of the rule.
  const PictureCanvas picture =
      testing::MakeSyntheticRice({.width = 600, .height = 200, .seed = 5});
  for (const std::size_t limit : {std::size_t{0}, std::size_t{40}, std::size_t{3000}}) {
    SCOPED_TRACE(limit);
    PictureCanvas literal = picture;
    MarkList literalMarks(limit);
    const GrainClass grain{kResetBackground, kTolerance};
    const PassOutcome a = SequentialOutline(literal, literalMarks, grain, kCyanMark);
    PictureCanvas strips = picture;
    MarkList stripMarks(limit);
    EveryRowABand rows;
    const std::optional<PassOutcome> b =
        StripOutline(strips, stripMarks, grain, kCyanMark, StripVisit::kBuckets, &rows);
    ASSERT_TRUE(b.has_value());
    EXPECT_GT(a.failedMarks, 0u);
    EXPECT_EQ(a.failedMarks, b->failedMarks);
    EXPECT_TRUE(NodesOf(literalMarks) == NodesOf(stripMarks));
    EXPECT_TRUE(PixelsOf(literal) == PixelsOf(strips));
  }
}

}  // namespace
}  // namespace tessivar::core
