// The objects and labels of the grain analysis: 8-connected regions of grain pixels over
// the whole picture, numbered by their first pixel, compared with hand-worked pictures
// and with a plain flood fill on random ones.
#include <gtest/gtest.h>

#include <cmath>

#include "core/outline_pass.h"
#include "tests/core/grains/grain_test_support.h"
#include "tests/support/ascii_canvas.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::core::grains::testing {
namespace {

using tessivar::testing::AsciiCanvas;

// The labels drawn as one digit per pixel ('.' for background).
std::vector<std::string> LabelRows(const GrainAnalysis& analysis) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < analysis.height; ++y) {
    std::string row;
    for (std::int32_t x = 0; x < analysis.width; ++x) {
      const std::uint32_t label = analysis.labels[static_cast<std::size_t>(y * analysis.width + x)];
      row += label == 0 ? '.' : static_cast<char>('0' + label);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(GrainLabellingTest, HandDrawnPicturesGiveTheirObjectsInRasterOrderOfFirstPixels) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    std::vector<std::string> labels;
  };
  // clang-format off
  const Case cases[] = {
      {"diagonal neighbours are one object; a gap of one pixel parts two",
       {"#.....#.",
        ".#...#..",
        "..#....#",
        "........"},
       {"1.....2.",
        ".1...2..",
        "..1....3",
        "........"}},
      // The U's right arm starts on the top row, its left arm a row lower but further
      // left: joined at the bottom they are one object, numbered after the hook whose
      // first pixel comes earlier on the top row.
      {"two arms that meet below are one object, numbered by its first pixel",
       {"....#...#.",
        "#...#.#.#.",
        "#...###.#.",
        "#.......#.",
        "#########."},
       {"....1...2.",
        "2...1.1.2.",
        "2...111.2.",
        "2.......2.",
        "222222222."}},
      {"a comb joined at the bottom; a ring with a dot inside and a diagonal tail",
       {"#.#.#......",
        "#.#.#.#####",
        "#####.#...#",
        "......#.#.#",
        "......#...#",
        "......#####",
        ".....#....."},
       {"1.1.1......",
        "1.1.1.22222",
        "11111.2...2",
        "......2.3.2",
        "......2...2",
        "......22222",
        ".....2....."}},
      {"an object over the whole picture", {"##", "##"}, {"11", "11"}},
      {"no grain pixel at all", {"...", "..."}, {"...", "..."}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GrainAnalysis analysis = Analyze(c.picture);
    EXPECT_EQ(LabelRows(analysis), c.labels);
    for (std::size_t i = 0; i < analysis.objects.size(); ++i) {
      EXPECT_EQ(analysis.objects[i].number, static_cast<std::int32_t>(i + 1));
    }
  }
}

TEST(GrainLabellingTest, ObjectsKeepTheirFirstPixelBoxAreaAndChalk) {
  const GrainAnalysis analysis = Analyze({
      "..........",
      "...##.....",
      "..#WW#....",
      "...W#.....",
      "......W...",
      "..........",
  });
  ASSERT_EQ(analysis.objects.size(), 2u);
  const GrainObject& first = analysis.objects[0];
  EXPECT_EQ(first.x, 3);
  EXPECT_EQ(first.y, 1);
  EXPECT_EQ(first.area, 8);
  EXPECT_EQ(first.chalkArea, 3);
  EXPECT_EQ(first.box.left, 2);
  EXPECT_EQ(first.box.top, 1);
  EXPECT_EQ(first.box.right, 6);
  EXPECT_EQ(first.box.bottom, 4);
  const GrainObject& dot = analysis.objects[1];
  EXPECT_EQ(dot.x, 6);
  EXPECT_EQ(dot.y, 4);
  EXPECT_EQ(dot.area, 1);
  EXPECT_EQ(dot.chalkArea, 1);
}

// The axis comes from the second moments, but length is the larger extent by definition:
// where the spread across the axis is the longer one, the two swap.
TEST(GrainLabellingTest, LengthAndWidthAreTheLargerAndSmallerExtentAlongAndAcrossTheAxis) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    double length, width;
  };
  const Case cases[] = {
      {"a lying rectangle", {"......", ".####.", ".####.", "......"}, 4, 2},
      {"a standing rectangle",
       {".....", ".###.", ".###.", ".###.", ".###.", ".###.", "....."},
       5,
       3},
      // Five centres on a 45-degree line: 4 * sqrt(2) apart, and no spread across.
      {"a diagonal line",
       {".......", ".#.....", "..#....", "...#...", "....#..", ".....#.", "......."},
       4 * std::sqrt(2.0) + 1,
       1},
      {"a single pixel", {"...", ".#.", "..."}, 1, 1},
      // 32 pixels: a block of 3 x 8 crossed by a line of 11. The block's rows spread more
      // (127.5 against 124 in x), so the axis is vertical and 8 long; across it, 11.
      {"a sprawling cross",
       {".............", ".....###.....", ".....###.....", ".....###.....", ".....###.....",
        ".###########.", ".....###.....", ".....###.....", ".....###.....", "............."},
       11,
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GrainAnalysis analysis = Analyze(c.picture);
    ASSERT_EQ(analysis.objects.size(), 1u);
    EXPECT_NEAR(analysis.objects[0].length, c.length, 1e-9);
    EXPECT_NEAR(analysis.objects[0].width, c.width, 1e-9);
  }
}

// SplitMix64, so the pictures are the same on every standard library.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Noise of grain, chalk and background pixels: many small objects of odd shapes that
// merge and part across rows, and runs across the 32-pixel words of a row.
PictureCanvas RandomPicture(std::int32_t width, std::int32_t height, std::uint64_t seed,
                            unsigned grainPercent) {
  auto canvas = PictureCanvas::Create(width, height);
  std::uint64_t state = seed;
  for (ColorWord& pixel : canvas->Pixels()) {
    const std::uint64_t r = Next(state) % 100;
    pixel = r < grainPercent / 4 ? 0x00F0F0F0u : r < grainPercent ? 0x00808080u : 0x00101010u;
  }
  return std::move(*canvas);
}

void ExpectSameAsFloodFill(const PictureCanvas& canvas, const BackgroundSetting& background,
                           std::int32_t tolerance, const ChalkSetting& chalk) {
  // The labelling alone: a split would part objects the flood fill keeps whole.
  const std::optional<GrainAnalysis> analysis =
      AnalyzeGrains(ViewOf(canvas), background, tolerance, chalk, Unsplit());
  ASSERT_TRUE(analysis);
  const ReferenceLabelling reference = FloodFill(canvas, background, tolerance, chalk);
  ASSERT_EQ(analysis->objects.size(), reference.objects.size());
  EXPECT_EQ(analysis->labels, reference.labels);
  for (std::size_t i = 0; i < reference.objects.size(); ++i) {
    SCOPED_TRACE(i);
    const GrainObject& got = analysis->objects[i];
    const ReferenceObject& want = reference.objects[i];
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.area, want.area);
    EXPECT_EQ(got.chalkArea, want.chalkArea);
    EXPECT_EQ(got.box.left, want.box.left);
    EXPECT_EQ(got.box.top, want.box.top);
    EXPECT_EQ(got.box.right, want.box.right);
    EXPECT_EQ(got.box.bottom, want.box.bottom);
    // Shapes with no principal direction may take either axis; their extents agree.
    EXPECT_NEAR(std::max(got.length, got.width), std::max(want.length, want.width), 1e-6);
    EXPECT_NEAR(std::min(got.length, got.width), std::min(want.length, want.width), 1e-6);
  }
}

TEST(GrainLabellingTest, RandomPicturesOfManyWidthsMatchAFloodFill) {
  struct Size {
    std::int32_t width, height;
  };
  const Size sizes[] = {{1, 1},   {1, 40}, {2, 17},  {31, 9},  {32, 12},
                        {33, 11}, {64, 5}, {65, 20}, {97, 31}, {200, 3}};
  for (const Size& size : sizes) {
    for (const unsigned percent : {20u, 45u, 60u, 90u}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                   std::to_string(percent) + "%");
      const PictureCanvas canvas =
          RandomPicture(size.width, size.height,
                        static_cast<std::uint64_t>(size.width) * 1000u + percent, percent);
      ExpectSameAsFloodFill(canvas, kBlack, kTolerance, kChalk200);
    }
  }
}

TEST(GrainLabellingTest, SettingsOutsideAByteFollowTheLiteralGrainRule) {
  const PictureCanvas canvas = RandomPicture(70, 23, 5, 50);
  BackgroundSetting wide = kBlack;
  wide.mid = 300;  // every pixel is far from it
  ExpectSameAsFloodFill(canvas, wide, kTolerance, kChalk200);
  BackgroundSetting grey = SplitBackground(MakeColorWord(16, 16, 16));
  ExpectSameAsFloodFill(canvas, grey, -1, kChalk200);
  ExpectSameAsFloodFill(canvas, grey, 200, kChalk200);
  // A grey card under thresholds of 100: its pixels are chalk but no grain, and count
  // in no object; the dark pixels are grain but no chalk.
  ExpectSameAsFloodFill(canvas, SplitBackground(0x00808080u), kTolerance,
                        SplitChalk(MakeColorWord(100, 100, 100)));
}

TEST(GrainLabellingTest, SyntheticRiceMatchesAFloodFill) {
  const PictureCanvas canvas =
      tessivar::testing::MakeSyntheticRice({.width = 300, .height = 220, .seed = 3});
  ExpectSameAsFloodFill(canvas, kBlack, kTolerance, kChalk200);
}

TEST(GrainLabellingTest, ASpareLabelBufferIsReusedAndFullyOverwritten) {
  const PictureCanvas canvas = RandomPicture(50, 40, 9, 40);
  std::vector<std::uint32_t> spare(50 * 40 + 100, 0xDEADBEEFu);
  const std::uint32_t* memory = spare.data();
  const std::optional<GrainAnalysis> analysis =
      AnalyzeGrains(ViewOf(canvas), kBlack, kTolerance, kChalk200, {}, std::move(spare));
  ASSERT_TRUE(analysis);
  EXPECT_EQ(analysis->labels.data(), memory);
  EXPECT_EQ(analysis->labels, FloodFill(canvas, kBlack, kTolerance, kChalk200).labels);
}

TEST(GrainLabellingTest, WithoutLabelsTheObjectsAreTheSame) {
  const PictureCanvas canvas = RandomPicture(77, 41, 13, 45);
  GrainOptions options;
  options.labelPixels = LabelPixels::kNo;
  const std::optional<GrainAnalysis> bare = AnalyzeGrains(
      ViewOf(canvas), kBlack, kTolerance, kChalk200, options, std::vector<std::uint32_t>(10, 7u));
  const GrainAnalysis full = Analyze(canvas);
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->labels.empty());
  ASSERT_EQ(bare->objects.size(), full.objects.size());
  for (std::size_t i = 0; i < full.objects.size(); ++i) {
    EXPECT_EQ(bare->objects[i].area, full.objects[i].area);
    EXPECT_EQ(bare->objects[i].chalkArea, full.objects[i].chalkArea);
    EXPECT_EQ(bare->objects[i].x, full.objects[i].x);
    EXPECT_EQ(bare->objects[i].length, full.objects[i].length);
  }
  EXPECT_EQ(bare->sample.grains, full.sample.grains);
}

TEST(GrainLabellingTest, APixelCountThatDoesNotMatchTheSizeIsRefused) {
  const std::vector<ColorWord> pixels(10, 0);
  EXPECT_FALSE(AnalyzeGrains({pixels, 3, 3}, kBlack, kTolerance, kChalk200));
  EXPECT_FALSE(AnalyzeGrains({pixels, -2, -5}, kBlack, kTolerance, kChalk200));
  const std::optional<GrainAnalysis> empty =
      AnalyzeGrains({{}, 0, 0}, kBlack, kTolerance, kChalk200);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->objects.empty());
}

}  // namespace
}  // namespace tessivar::core::grains::testing
