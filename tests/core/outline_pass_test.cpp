#include "core/outline_pass.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/ascii_canvas.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::core {
namespace {

using testing::AsciiCanvas;
using testing::AsciiOf;

using Rows = std::vector<std::string>;

AnalysisState ResetState() {
  AnalysisState state;
  state.background = kResetBackground;
  state.chalk = kResetChalk;
  return state;
}

AnalysisState PictureOpenState() {
  AnalysisState state = ResetState();
  state.chalk.hi = state.chalk.mid = state.chalk.lo = kPictureOpenChalkThreshold;
  return state;
}

// A grain band two pixels wide (x = 6, 7) from top to bottom of a 14 x 14 picture.
Rows Band(char fill, char background) {
  std::string row(14, background);
  row[6] = row[7] = fill;
  return Rows(14, row);
}

// The band with rows 3 to 10 of both columns marked: the pixels on the left column fire
// the right neighbour and themselves, and vice versa; rows 3 and 10 are marked as
// diagonal neighbours of rows 4 and 9, the first and last interior rows.
Rows MarkedBand(char fill, char background, char mark) {
  Rows rows = Band(fill, background);
  for (std::size_t y = 3; y <= 10; ++y) rows[y][6] = rows[y][7] = mark;
  return rows;
}

TEST(GrainOutline, TwoWideBandIsMarkedOnItsInnerEdge) {
  AnalysisState state = ResetState();
  PictureCanvas canvas = AsciiCanvas(Band('#', '.'));
  const PassOutcome outcome = DrawGrainOutline(state, canvas);
  EXPECT_EQ(outcome.failedMarks, 0u);
  EXPECT_EQ(AsciiOf(canvas), MarkedBand('#', '.', 'c'));
  EXPECT_TRUE(state.grainOutlineShown);
  EXPECT_FALSE(state.chalkOutlineShown);

  // First-mark order: P = (6, 4) marks its pairs 2, 6, 7 (right, upper right, lower
  // right) and then itself; the next P adds only what is new.
  const MarkNode grey[] = {{7, 4, 0x808080u}, {7, 3, 0x808080u}, {7, 5, 0x808080u},
                           {6, 4, 0x808080u}, {7, 6, 0x808080u}, {6, 5, 0x808080u}};
  ASSERT_EQ(state.grainMarks.Size(), 16u);
  for (std::size_t i = 0; i < std::size(grey); ++i) {
    EXPECT_EQ(state.grainMarks.Nodes()[i], grey[i]) << i;
  }
}

TEST(GrainOutline, UniformAndIsolatedPicturesGetNoMarks) {
  const std::vector<Rows> pictures = {
      Rows(12, std::string(12, '.')),
      Rows(12, std::string(12, '#')),
      {"............", "............", "............", "............", "............",
       "............", "......#.....", "............", "............", "............",
       "............", "............"},
  };
  for (const Rows& rows : pictures) {
    AnalysisState state = ResetState();
    PictureCanvas canvas = AsciiCanvas(rows);
    (void)DrawGrainOutline(state, canvas);
    EXPECT_EQ(AsciiOf(canvas), rows);
    EXPECT_TRUE(state.grainMarks.Empty());
  }
}

TEST(GrainOutline, EmptyInteriorMarksNothing) {
  for (const auto& [w, h] : {std::pair{100, 8}, std::pair{8, 100}, std::pair{0, 0}}) {
    AnalysisState state = ResetState();
    PictureCanvas canvas = *PictureCanvas::Create(w, h, 0);
    for (std::int32_t y = 0; y < h; ++y) canvas.Set(w / 2, y, 0x00808080u);
    (void)DrawGrainOutline(state, canvas);
    EXPECT_TRUE(state.grainMarks.Empty()) << w << " x " << h;
    EXPECT_TRUE(state.grainOutlineShown);
  }
}

TEST(GrainOutline, RepeatedPassGivesTheSameMarks) {
  AnalysisState state = ResetState();
  PictureCanvas canvas = testing::MakeSyntheticRice({.width = 160, .height = 120, .seed = 7});
  (void)DrawGrainOutline(state, canvas);
  const std::vector<ColorWord> first(canvas.Pixels().begin(), canvas.Pixels().end());
  const std::vector<MarkNode> nodes(state.grainMarks.Nodes().begin(),
                                    state.grainMarks.Nodes().end());
  ASSERT_FALSE(nodes.empty());
  (void)DrawGrainOutline(state, canvas);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), canvas.Pixels().begin()));
  EXPECT_TRUE(std::equal(nodes.begin(), nodes.end(), state.grainMarks.Nodes().begin(),
                         state.grainMarks.Nodes().end()));
}

TEST(GrainOutline, CyanBackgroundLetsEarlyMarksChangeLaterTests) {
  // Under a cyan background the cyan marks are background themselves, so each mark
  // changes what the following tests see. Worked through by hand for the first pixels:
  // (6, 4) marks (7, 4), (7, 3), (7, 5) and itself; at (6, 5) the right neighbour is
  // then background, so only pairs 4 and 7 fire, marking (6, 6) and (7, 6) before
  // (6, 5); the upper left (6, 3) is never reached.
  AnalysisState state = ResetState();
  state.background = SplitBackground(kCyanMark);
  PictureCanvas canvas = AsciiCanvas(Band('#', 'c'));
  (void)DrawGrainOutline(state, canvas);
  Rows expected(14, std::string(14, 'c'));
  for (std::size_t y : {0u, 1u, 2u, 11u, 12u, 13u}) expected[y] = Band('#', 'c')[0];
  expected[3][6] = '#';
  EXPECT_EQ(AsciiOf(canvas), expected);
  ASSERT_EQ(state.grainMarks.Size(), 15u);
  const MarkNode start[] = {{7, 4, 0x808080u}, {7, 3, 0x808080u}, {7, 5, 0x808080u},
                            {6, 4, 0x808080u}, {6, 6, 0x808080u}, {7, 6, 0x808080u},
                            {6, 5, 0x808080u}};
  for (std::size_t i = 0; i < std::size(start); ++i) {
    EXPECT_EQ(state.grainMarks.Nodes()[i], start[i]) << i;
  }
}

TEST(ChalkOutline, IgnoresCyanGrainMarks) {
  AnalysisState state = PictureOpenState();
  PictureCanvas canvas = AsciiCanvas(Band('#', '.'));
  (void)DrawGrainOutline(state, canvas);
  (void)DrawChalkOutline(state, canvas);
  EXPECT_TRUE(state.chalkMarks.Empty()) << "cyan has lo 0, below the chalk threshold";
  EXPECT_TRUE(state.chalkOutlineShown);
}

TEST(Outlines, GrainPassOverChalkMarksAndTheRestoreOrder) {
  AnalysisState state = PictureOpenState();
  PictureCanvas canvas = AsciiCanvas(Band('W', '.'));
  (void)DrawChalkOutline(state, canvas);
  EXPECT_EQ(AsciiOf(canvas), MarkedBand('W', '.', 'w'));
  (void)DrawGrainOutline(state, canvas);
  EXPECT_EQ(AsciiOf(canvas), MarkedBand('W', '.', 'c')) << "white chalk marks are grain";
  EXPECT_EQ(state.grainMarks.Nodes()[0].saved, kWhiteMark);

  RestoreMarks(state.grainMarks, canvas);
  EXPECT_EQ(AsciiOf(canvas), MarkedBand('W', '.', 'w'));
  RestoreMarks(state.chalkMarks, canvas);
  EXPECT_EQ(AsciiOf(canvas), Band('W', '.'));
}

TEST(Outlines, AllocationFailureStillDrawsAndRunsToTheEnd) {
  AnalysisState full = ResetState();
  PictureCanvas expected = AsciiCanvas(Band('#', '.'));
  (void)DrawGrainOutline(full, expected);

  AnalysisState limited = ResetState();
  limited.grainMarks.SetCapacityLimit(3);
  PictureCanvas canvas = AsciiCanvas(Band('#', '.'));
  const PassOutcome outcome = DrawGrainOutline(limited, canvas);
  EXPECT_EQ(AsciiOf(canvas), AsciiOf(expected)) << "every mark is drawn";
  ASSERT_EQ(limited.grainMarks.Size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(limited.grainMarks.Nodes()[i], full.grainMarks.Nodes()[i]);
  }
  // 13 pixels are never recorded; each one fails every time it is marked. Each of the 12
  // interior band pixels fires four marks (its three neighbours across the band and
  // itself), 48 in all; the three recorded pixels (7, 4), (7, 3) and (7, 5) take 3, 1 and
  // 4 of them, so 40 fail.
  EXPECT_EQ(outcome.failedMarks, 40u);
  EXPECT_TRUE(limited.grainOutlineShown);
}

// Runs both scans on copies of one canvas and checks they agree exactly.
template <class PixelClass>
void ExpectScansAgree(const PictureCanvas& original, const PixelClass& inClass, ColorWord mark,
                      std::size_t capacity = kNoCapacityLimit) {
  PictureCanvas literal = original;
  MarkList literalMarks(capacity);
  const PassOutcome a = SequentialOutline(literal, literalMarks, inClass, mark);
  for (const StripVisit visit : {StripVisit::kBuckets, StripVisit::kRescan}) {
    SCOPED_TRACE(visit == StripVisit::kBuckets ? "buckets" : "rescan");
    PictureCanvas strips = original;
    MarkList stripMarks(capacity);
    const std::optional<PassOutcome> b = StripOutline(strips, stripMarks, inClass, mark, visit);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(a.failedMarks, b->failedMarks);
    ASSERT_EQ(literalMarks.Size(), stripMarks.Size());
    EXPECT_TRUE(std::equal(literalMarks.Nodes().begin(), literalMarks.Nodes().end(),
                           stripMarks.Nodes().begin()));
    EXPECT_TRUE(
        std::equal(literal.Pixels().begin(), literal.Pixels().end(), strips.Pixels().begin()));
  }
}

TEST(OutlineScans, StripScanEqualsTheLiteralRule) {
  struct Size {
    std::int32_t width, height;
  };
  // Widths around the 62-column strips and the 64-bit words, tiny and odd sizes.
  const Size sizes[] = {{9, 9},    {13, 40},  {66, 30},  {67, 31},  {70, 70},
                        {128, 97}, {130, 64}, {191, 53}, {250, 180}};
  std::uint64_t seed = 1;
  for (const Size& size : sizes) {
    for (int variant = 0; variant < 2; ++variant, ++seed) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " seed " +
                   std::to_string(seed));
      const PictureCanvas picture =
          testing::MakeSyntheticRice({.width = size.width, .height = size.height, .seed = seed});
      ExpectScansAgree(picture, GrainClass{kResetBackground, kTolerance}, kCyanMark);
      ExpectScansAgree(picture, GrainClass{SplitBackground(0x00141414u), kTolerance}, kCyanMark);
      ExpectScansAgree(picture, ChalkClass{PictureOpenState().chalk}, kWhiteMark);
      ExpectScansAgree(picture, ChalkClass{SplitChalk(0x00D0D0D0u)}, kWhiteMark);
      ExpectScansAgree(picture, GrainClass{kResetBackground, kTolerance}, kCyanMark, 40);
    }
  }
}

TEST(OutlineScans, StripScanEqualsTheLiteralRuleOverEarlierMarks) {
  // Chalk marks under a grain pass and grain marks under a chalk pass.
  AnalysisState state = PictureOpenState();
  PictureCanvas canvas = testing::MakeSyntheticRice({.width = 200, .height = 150, .seed = 42});
  (void)DrawChalkOutline(state, canvas);
  ExpectScansAgree(canvas, GrainClass{state.background, state.tolerance}, kCyanMark);
  (void)DrawGrainOutline(state, canvas);
  ExpectScansAgree(canvas, ChalkClass{state.chalk}, kWhiteMark);
}

TEST(OutlineScans, AComponentExactlyTheToleranceAwayIsBackgroundInBothScans) {
  // Background grey 70: a band 60 away in one component is background, a band 61 away is
  // grain. Only the grain band gets its outline, whichever side of the background and
  // whichever component, and the strip scan (cyan is grain here) agrees with the rule.
  const ColorWord background = MakeColorWord(70, 70, 70);
  struct Case {
    const char* name;
    ColorWord at60;
    ColorWord at61;
  };
  const Case cases[] = {
      {"red above", MakeColorWord(130, 70, 70), MakeColorWord(131, 70, 70)},
      {"green above", MakeColorWord(70, 130, 70), MakeColorWord(70, 131, 70)},
      {"blue above", MakeColorWord(70, 70, 130), MakeColorWord(70, 70, 131)},
      {"red below", MakeColorWord(10, 70, 70), MakeColorWord(9, 70, 70)},
      {"blue below", MakeColorWord(70, 70, 10), MakeColorWord(70, 70, 9)},
  };
  // 18 x 14, the interior x in [4, 14), y in [4, 10): the band of 60 at x = 5, 6 and the
  // band of 61 at x = 10, 11, both top to bottom; the 61 band is marked as in MarkedBand.
  const Rows bands(14, ".....66...xx......");
  Rows expected = bands;
  for (std::size_t y = 3; y <= 10; ++y) expected[y][10] = expected[y][11] = 'c';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::map<char, ColorWord> palette{{'.', background}, {'6', c.at60}, {'x', c.at61}};
    const PictureCanvas picture = AsciiCanvas(bands, palette);
    ExpectScansAgree(picture, GrainClass{SplitBackground(background), kTolerance}, kCyanMark);
    AnalysisState state = ResetState();
    state.background = SplitBackground(background);
    PictureCanvas canvas = picture;
    (void)DrawGrainOutline(state, canvas);
    EXPECT_EQ(AsciiOf(canvas, palette), expected);
  }
}

TEST(OutlineScans, StripScanEqualsTheLiteralRuleOnColouredPictures) {
  // The synthetic grains are grey, where a threshold or background byte compared with
  // the wrong channel gives the same answer; tinted, every channel differs, and so do the
  // settings' three bytes.
  const auto tinted = [](PictureCanvas canvas) {
    for (ColorWord& c : canvas.Pixels()) {
      c = MakeColorWord(static_cast<std::uint8_t>(Lo(c)), static_cast<std::uint8_t>(Mid(c) * 3 / 4),
                        static_cast<std::uint8_t>(Hi(c) / 2));
    }
    return canvas;
  };
  std::uint64_t seed = 100;
  for (const auto& [width, height] : {std::pair{70, 70}, std::pair{191, 53}, std::pair{250, 180}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const PictureCanvas picture =
        tinted(testing::MakeSyntheticRice({.width = width, .height = height, .seed = seed++}));
    ExpectScansAgree(picture, GrainClass{SplitBackground(MakeColorWord(70, 20, 0)), kTolerance},
                     kCyanMark);
    ExpectScansAgree(picture, GrainClass{SplitBackground(MakeColorWord(0, 20, 70)), kTolerance},
                     kCyanMark);
    ExpectScansAgree(picture, ChalkClass{SplitChalk(MakeColorWord(210, 150, 90))}, kWhiteMark);
    ExpectScansAgree(picture, ChalkClass{SplitChalk(MakeColorWord(90, 150, 210))}, kWhiteMark);
  }
}

}  // namespace
}  // namespace tessivar::core
