// Sorting the objects into grains, edge objects, specks and clusters, and the sample's
// figures, on pictures of blobs whose areas are chosen so each rule shows.
#include <gtest/gtest.h>

#include <cmath>

#include "core/outline_pass.h"
#include "tests/core/grains/grain_test_support.h"
#include "tests/support/ascii_canvas.h"

namespace tessivar::core::grains::testing {
namespace {

constexpr ColorWord kGrey = 0x00808080u;
constexpr ColorWord kWhite = 0x00F0F0F0u;
constexpr std::int32_t kBlobWidth = 10;

struct Blob {
  std::int32_t area;
  std::int32_t chalk = 0;  // its first pixels, in raster order, are chalk
  bool atEdge = false;     // drawn from the picture's top row
};

// Blobs side by side, ten pixels wide and as many rows as their area needs, with two
// background columns between them. Numbers follow the first pixels: blobs at the edge
// first, then the others from left to right, so with the edge blobs listed first,
// number i + 1 is blobs[i].
PictureCanvas Blobs(const std::vector<Blob>& blobs) {
  std::int32_t height = 0;
  for (const Blob& blob : blobs)
    height = std::max(height, (blob.area + kBlobWidth - 1) / kBlobWidth);
  auto canvas = PictureCanvas::Create(
      2 + static_cast<std::int32_t>(blobs.size()) * (kBlobWidth + 2), height + 2);
  std::int32_t left = 2;
  for (const Blob& blob : blobs) {
    const std::int32_t top = blob.atEdge ? 0 : 1;
    for (std::int32_t i = 0; i < blob.area; ++i) {
      canvas->Set(left + i % kBlobWidth, top + i / kBlobWidth, i < blob.chalk ? kWhite : kGrey);
    }
    left += kBlobWidth + 2;
  }
  return std::move(*canvas);
}

std::vector<ObjectStatus> Statuses(const GrainAnalysis& analysis) {
  std::vector<ObjectStatus> statuses;
  for (const GrainObject& object : analysis.objects) statuses.push_back(object.status);
  return statuses;
}

constexpr ObjectStatus G = ObjectStatus::kGrain;
constexpr ObjectStatus E = ObjectStatus::kEdge;
constexpr ObjectStatus S = ObjectStatus::kSpeck;
constexpr ObjectStatus C = ObjectStatus::kCluster;

TEST(ObjectStatusTest, TheReferenceAreaAndTheFactorsSortEveryObject) {
  struct Case {
    const char* name;
    std::vector<Blob> blobs;
    GrainOptions options;
    std::int64_t reference;
    std::vector<ObjectStatus> statuses;
    std::vector<std::int32_t> estimates;  // of each object, 0 where not a cluster
  };
  const Case cases[] = {
      // Candidates 100 100 100 180 181 350: an even count, the lower middle is 100 (the
      // upper would be 180). Under 20 is a speck, over 180 a cluster.
      {"even count: the lower middle one",
       {{5000, 0, true}, {100}, {100}, {100}, {19}, {20}, {180}, {181}, {350}},
       {},
       100,
       {E, G, G, G, S, G, G, C, C},
       {0, 0, 0, 0, 0, 0, 0, 2, 4}},
      // 29 pixels is below the size that sets the reference: with it the median would
      // be 100, without it 120.
      {"odd count: objects under 30 pixels and edge objects set no reference",
       {{10, 0, true}, {100}, {120}, {140}, {29}},
       {},
       120,
       {E, G, G, G, G},
       {0, 0, 0, 0, 0}},
      {"a minimum grain area makes specks of larger objects, and sets no reference",
       {{100}, {100}, {60}, {60}, {60}},
       {.minGrainArea = 70},
       100,
       {G, G, S, S, S},
       {0, 0, 0, 0, 0}},
      {"other factors; a cluster is at least two grains",
       {{100}, {100}, {100}, {49}, {50}, {120}, {121}},
       {.speckFactor = 0.5, .clusterFactor = 1.2},
       100,
       {G, G, G, S, G, G, C},
       {0, 0, 0, 0, 0, 0, 2}},
      {"no object of a grain's size: all specks", {{29}, {5}, {1}}, {}, 0, {S, S, S}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GrainAnalysis analysis = Analyze(Blobs(c.blobs), c.options);
    EXPECT_EQ(analysis.sample.referenceArea, c.reference);
    EXPECT_EQ(Statuses(analysis), c.statuses);
    std::vector<std::int32_t> estimates;
    for (const GrainObject& object : analysis.objects) estimates.push_back(object.estimatedGrains);
    EXPECT_EQ(estimates, c.estimates);
  }
}

TEST(ObjectStatusTest, AnObjectOnAnyOfTheFourBordersIsAnEdgeObject) {
  // clang-format off
  const GrainAnalysis analysis = Analyze({
      "..#.........",
      "...........#",
      "..######....",
      "..######....",
      "..######....",
      "..######....",
      "..######....",
      "#.........##",
      ".....#......",
  });
  // clang-format on
  EXPECT_EQ(Statuses(analysis), (std::vector<ObjectStatus>{E, E, G, E, E, E}));
  EXPECT_EQ(analysis.sample.edgeObjects, 5);
  EXPECT_EQ(analysis.sample.grains, 1);
}

TEST(ObjectStatusTest, TheSampleFiguresOfFourGrainsAreWorkedByHand) {
  // Chalk shares 0, 1 %, 20 % and 0: the 1 % grain is just chalky. Rate 2 / 4 = 50 %,
  // size (1 + 20) / 2 = 10.5 %, degree 50 x 10.5 / 100 = 5.25 %, area chalkiness
  // 31 / 450. The squares are 10 x 10, the long grain 10 x 15.
  const std::vector<Blob> blobs = {{9000, 0, true}, {100}, {100, 1}, {150, 30}, {100}, {3}};
  const GrainAnalysis analysis = Analyze(Blobs(blobs), {.dotsPerInch = 254.0});
  const SampleFigures& figures = analysis.sample;
  EXPECT_EQ(figures.grains, 4);
  EXPECT_EQ(figures.chalkyGrains, 2);
  EXPECT_DOUBLE_EQ(*figures.chalkyGrainRate, 50.0);
  EXPECT_DOUBLE_EQ(*figures.chalkSize, 10.5);
  EXPECT_DOUBLE_EQ(*figures.chalkinessDegree, 5.25);
  EXPECT_DOUBLE_EQ(*figures.areaChalkiness, 100.0 * 31 / 450);
  EXPECT_DOUBLE_EQ(*figures.meanLength, 11.25);
  EXPECT_DOUBLE_EQ(*figures.meanWidth, 10.0);
  EXPECT_DOUBLE_EQ(*figures.meanRatio, 1.125);
  // 254 dots per inch is 10 a millimetre.
  EXPECT_DOUBLE_EQ(*figures.meanLengthMm, 1.125);
  EXPECT_DOUBLE_EQ(*figures.meanWidthMm, 1.0);
  EXPECT_DOUBLE_EQ(*analysis.objects[3].lengthMm, 1.5);
  EXPECT_EQ(figures.specks, 1);
  EXPECT_EQ(figures.edgeObjects, 1);
  EXPECT_EQ(figures.clusters, 0);
  const std::vector<bool> chalky = {false, false, true, true, false, false};
  for (std::size_t i = 0; i < chalky.size(); ++i) {
    EXPECT_EQ(analysis.objects[i].chalky, chalky[i]) << i;
  }
  EXPECT_DOUBLE_EQ(analysis.objects[3].chalkShare, 0.2);
}

TEST(ObjectStatusTest, TheChalkyShareOptionMovesTheLine) {
  const std::vector<Blob> blobs = {{100, 1}, {100, 2}, {100, 3}};
  const GrainAnalysis analysis = Analyze(Blobs(blobs), {.chalkyShare = 0.02});
  EXPECT_EQ(analysis.sample.chalkyGrains, 2);
  EXPECT_FALSE(analysis.objects[0].chalky);
  EXPECT_TRUE(analysis.objects[1].chalky);
}

TEST(ObjectStatusTest, WithoutGrainsTheRatiosAreAbsent) {
  struct Case {
    const char* name;
    std::vector<Blob> blobs;
  };
  const Case cases[] = {
      {"no object at all", {}},
      {"only edge objects", {{500, 100, true}}},
      {"only specks", {{12, 12}, {4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SampleFigures figures = Analyze(Blobs(c.blobs), {.dotsPerInch = 300.0}).sample;
    EXPECT_EQ(figures.grains, 0);
    EXPECT_EQ(figures.chalkyGrains, 0);
    EXPECT_FALSE(figures.chalkyGrainRate);
    EXPECT_FALSE(figures.chalkSize);
    EXPECT_FALSE(figures.chalkinessDegree);
    EXPECT_FALSE(figures.areaChalkiness);
    EXPECT_FALSE(figures.meanLength);
    EXPECT_FALSE(figures.meanWidth);
    EXPECT_FALSE(figures.meanRatio);
    EXPECT_FALSE(figures.meanLengthMm);
    EXPECT_FALSE(figures.meanWidthMm);
  }
}

TEST(ObjectStatusTest, GrainsWithoutChalkHaveADegreeOfZeroAndNoChalkSize) {
  const SampleFigures figures = Analyze(Blobs({{100}, {100}})).sample;
  EXPECT_EQ(figures.grains, 2);
  EXPECT_DOUBLE_EQ(*figures.chalkyGrainRate, 0.0);
  EXPECT_FALSE(figures.chalkSize);
  EXPECT_DOUBLE_EQ(*figures.chalkinessDegree, 0.0);
  EXPECT_DOUBLE_EQ(*figures.areaChalkiness, 0.0);
  EXPECT_FALSE(figures.meanLengthMm);
}

// The grain outline marks a grain's rim cyan, and cyan is not chalk: counted on the
// marked canvas, chalk on the rim is lost. The analysis reads the picture as loaded.
TEST(ObjectStatusTest, ChalkOnTheRimCountsThoughAnOutlineWouldCoverIt) {
  // clang-format off
  const PictureCanvas loaded = tessivar::testing::AsciiCanvas({
      "................",
      "................",
      "................",
      "................",
      "................",
      ".....WWWWWW.....",
      ".....W####W.....",
      ".....W####W.....",
      ".....W####W.....",
      ".....WWWWWW.....",
      "................",
      "................",
      "................",
      "................",
      "................",
  });
  // clang-format on
  const GrainAnalysis analysis = Analyze(loaded);
  ASSERT_EQ(analysis.objects.size(), 1u);
  EXPECT_EQ(analysis.objects[0].area, 30);
  EXPECT_EQ(analysis.objects[0].chalkArea, 18);
  EXPECT_TRUE(analysis.objects[0].chalky);

  PictureCanvas marked = loaded;
  AnalysisState state;
  state.background = kBlack;
  state.chalk = kChalk200;
  (void)DrawGrainOutline(state, marked);
  EXPECT_EQ(Analyze(marked).objects[0].chalkArea, 0);
}

}  // namespace
}  // namespace tessivar::core::grains::testing
