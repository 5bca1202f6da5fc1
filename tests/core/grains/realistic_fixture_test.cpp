// A scan as a lab makes it, drawn in code: twelve grains on an uneven dark card, some
// chalky, with dust, a scanner's white border strip, two touching grains and a grain cut
// off by the picture's edge. Every expected figure comes from the pixels as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/chalk_count.h"
#include "tests/core/grains/grain_test_support.h"

namespace tessivar::core::grains::testing {
namespace {

constexpr std::int32_t kWidth = 400;
constexpr std::int32_t kHeight = 300;

struct Ellipse {
  double cx, cy, a, b, angle;
  bool Contains(std::int32_t x, std::int32_t y) const {
    const double dx = x - cx, dy = y - cy;
    const double u = (dx * std::cos(angle) + dy * std::sin(angle)) / a;
    const double v = (-dx * std::sin(angle) + dy * std::cos(angle)) / b;
    return u * u + v * v <= 1.0;
  }
};

// What was drawn of one grain: its pixels and its chalk pixels.
struct DrawnGrain {
  std::int64_t area = 0;
  std::int64_t chalk = 0;
};

class Scan {
 public:
  Scan() : canvas_(std::move(*PictureCanvas::Create(kWidth, kHeight))) {
    // The card darkens from right to left, with a little noise: at most 45, far inside
    // the tolerance of the black background setting.
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        const auto v = static_cast<std::uint8_t>(10 + 30 * x / kWidth + (x * 7 + y * 13) % 5);
        canvas_.Set(x, y, MakeColorWord(v, v, static_cast<std::uint8_t>(v + 3)));
      }
    }
  }

  // A translucent grey grain, with a chalky core scaled by `core` (0 for none).
  DrawnGrain Grain(const Ellipse& grain, double core) {
    const Ellipse inner{grain.cx, grain.cy, grain.a * core, grain.b * core, grain.angle};
    DrawnGrain drawn;
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        if (!grain.Contains(x, y)) continue;
        ++drawn.area;
        const bool chalk = core > 0 && inner.Contains(x, y);
        drawn.chalk += chalk;
        const auto v = static_cast<std::uint8_t>((chalk ? 232 : 138) + (x + y) % 6);
        canvas_.Set(x, y, MakeColorWord(v, v, v));
      }
    }
    return drawn;
  }

  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
            ColorWord color) {
    for (std::int32_t y = top; y < bottom; ++y) {
      for (std::int32_t x = left; x < right; ++x) canvas_.Set(x, y, color);
    }
  }

  const PictureCanvas& Canvas() const { return canvas_; }

 private:
  PictureCanvas canvas_;
};

// The two grains end to end at the bottom right, as drawn: the first one's pixels that
// the second one left it, and the second one's.
constexpr Ellipse kLeftOfPair{300, 265, 20, 8, 0};
constexpr Ellipse kRightOfPair{338, 265, 20, 8, 0};

// Twelve grains in rows (`grains` gets what was drawn of them, 1, 4, 6 and 11 chalky), grain
// 3 with one chalk pixel, the pair end to end, a grain cut by the bottom edge, a scanner
// strip and dust.
Scan LabScan(std::vector<DrawnGrain>& grains) {
  Scan scan;
  const std::set<int> chalky = {1, 4, 6, 11};
  for (int i = 0; i < 12; ++i) {
    const Ellipse e{50.0 + 75 * (i % 4), 50.0 + 70 * (i / 4), 20, 8, i * std::numbers::pi / 7};
    grains.push_back(scan.Grain(e, chalky.contains(i) ? 0.45 : 0));
  }
  // Grain 3 gets one chalk pixel at its centre: 1 in about 500 is under the 1 % line.
  scan.Fill(275, 50, 276, 51, MakeColorWord(240, 240, 240));
  // Two grains end to end, one object; a grain cut by the bottom edge; a scanner strip.
  scan.Grain(kLeftOfPair, 0);
  scan.Grain(kRightOfPair, 0);
  scan.Grain({100, 296, 20, 8, 0}, 0);
  scan.Fill(kWidth - 22, 0, kWidth, kHeight, MakeColorWord(250, 250, 250));
  // Dust: single pixels and one fleck of 4 x 4.
  const std::pair<int, int> dust[] = {{20, 20},  {90, 85},  {160, 155}, {240, 85},  {310, 155},
                                      {20, 240}, {350, 30}, {160, 20},  {240, 230}, {330, 100}};
  for (const auto& [x, y] : dust) scan.Fill(x, y, x + 1, y + 1, MakeColorWord(120, 110, 100));
  scan.Fill(160, 90, 164, 94, MakeColorWord(150, 150, 150));
  return scan;
}

TEST(RealisticFixtureTest, OnlyTheWholeGrainsMakeTheSampleFigures) {
  std::vector<DrawnGrain> grains;
  const Scan scan = LabScan(grains);
  const std::int64_t lonelyChalk = 1;
  // Without the split the pair end to end is one object, left out as a cluster.
  const GrainAnalysis analysis = Analyze(scan.Canvas(), Unsplit());
  const SampleFigures& f = analysis.sample;
  EXPECT_EQ(f.grains, 12);
  EXPECT_EQ(f.chalkyGrains, 4);
  EXPECT_EQ(f.edgeObjects, 2);
  EXPECT_EQ(f.specks, 11);
  EXPECT_EQ(f.clusters, 1);
  EXPECT_EQ(f.clusterGrains, 2);

  std::int64_t area = 0, chalk = lonelyChalk;
  double shares = 0;
  for (std::size_t i = 0; i < grains.size(); ++i) {
    area += grains[i].area;
    chalk += grains[i].chalk;
    if (grains[i].chalk > 0)
      shares += static_cast<double>(grains[i].chalk) / static_cast<double>(grains[i].area);
  }
  EXPECT_NEAR(*f.chalkyGrainRate, 100.0 * 4 / 12, 1e-9);
  EXPECT_NEAR(*f.chalkSize, 100.0 * shares / 4, 1e-9);
  EXPECT_NEAR(*f.chalkinessDegree, 100.0 * shares / 12, 1e-9);
  EXPECT_NEAR(*f.areaChalkiness, 100.0 * static_cast<double>(chalk) / static_cast<double>(area),
              1e-9);
  // Drawn 41 x 17 pixel centres across at most; the digital ellipse is a little shorter.
  EXPECT_NEAR(*f.meanLength, 41, 1.5);
  EXPECT_NEAR(*f.meanWidth, 17, 1.5);

  // The chalk-degree count takes the strip for grain and chalk.
  AnalysisState state;
  state.background = kBlack;
  state.chalk = kChalk200;
  const ChalkCount count = *CountChalk(state, scan.Canvas());
  const double lineDegree =
      100.0 * static_cast<double>(count.chalkPixels) / static_cast<double>(count.grainPixels);
  EXPECT_GT(lineDegree, 3 * *f.areaChalkiness);
}

// Pixels inside `e`, and inside `e` but outside `over` (drawn after it).
std::int64_t PixelsOf(const Ellipse& e, const Ellipse* over = nullptr) {
  std::int64_t n = 0;
  for (std::int32_t y = 0; y < kHeight; ++y) {
    for (std::int32_t x = 0; x < kWidth; ++x) {
      n += e.Contains(x, y) && !(over && over->Contains(x, y));
    }
  }
  return n;
}

TEST(RealisticFixtureTest, TheGrainsEndToEndCountOneByOne) {
  std::vector<DrawnGrain> grains;
  const Scan scan = LabScan(grains);
  const GrainAnalysis analysis = Analyze(scan.Canvas());
  const SampleFigures& f = analysis.sample;
  EXPECT_EQ(f.grains, 14);
  EXPECT_EQ(f.splitGrains, 2);
  EXPECT_EQ(f.clusters, 0);
  EXPECT_EQ(f.clusterGrains, 0);
  EXPECT_EQ(f.edgeObjects, 2);
  EXPECT_EQ(f.specks, 11);
  EXPECT_EQ(f.chalkyGrains, 4);
  ASSERT_EQ(analysis.splitGroups.size(), 1u);
  const SplitGroup& pair = analysis.splitGroups[0];
  ASSERT_EQ(pair.parts.size(), 2u);
  const auto line = static_cast<std::int64_t>(pair.line.size());
  const std::int64_t truths[] = {PixelsOf(kLeftOfPair, &kRightOfPair), PixelsOf(kRightOfPair)};
  for (std::size_t i = 0; i < 2; ++i) {
    const GrainObject& part = analysis.objects[static_cast<std::size_t>(pair.parts[i] - 1)];
    EXPECT_EQ(part.group, 1);
    EXPECT_EQ(part.status, ObjectStatus::kGrain);
    EXPECT_LE(std::abs(part.area - truths[i]), line) << "part " << i + 1;
    EXPECT_NEAR(part.width, 17, 1.5);
  }
  // Every object but the pair's two halves is left as it was.
  EXPECT_EQ(analysis.objects.size(), Analyze(scan.Canvas(), Unsplit()).objects.size() + 1);
}

}  // namespace
}  // namespace tessivar::core::grains::testing
