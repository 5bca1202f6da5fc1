// The split of one object on masks drawn in code: the distance transform against brute
// force, the order of the sweeps, the cores of shapes whose dynamics are known, and the
// split's rules on touching pairs and triples, on lone grains that are long, bent or
// broken, and on what it cannot split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/grains/core_watershed.h"
#include "core/grains/deepest_first.h"
#include "core/grains/distance_transform.h"
#include "core/grains/grain_cores.h"
#include "tests/core/grains/drawn_grains.h"

namespace tessivar::core::grains::testing {
namespace {

using tessivar::testing::GrainShape;

// A mask in a grid whose border is outside: `inside` decides the other pixels.
template <class Inside>
std::vector<std::uint8_t> Grid(std::int32_t w, std::int32_t h, Inside inside) {
  std::vector<std::uint8_t> grid(static_cast<std::size_t>(w * h), 0);
  for (std::int32_t y = 1; y + 1 < h; ++y) {
    for (std::int32_t x = 1; x + 1 < w; ++x)
      grid[static_cast<std::size_t>(y * w + x)] = inside(x, y);
  }
  return grid;
}

TEST(DistanceTransformTest, EveryPixelHasItsNearestOutsidePixel) {
  struct Case {
    const char* name;
    std::int32_t w, h;
    bool (*inside)(std::int32_t, std::int32_t);
  };
  const Case cases[] = {
      {"disc", 41, 41,
       [](std::int32_t x, std::int32_t y) {
         return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 300;
       }},
      {"ring", 41, 41,
       [](std::int32_t x, std::int32_t y) {
         const int r = (x - 20) * (x - 20) + (y - 20) * (y - 20);
         return r < 360 && r > 60;
       }},
      {"noise", 37, 23,
       [](std::int32_t x, std::int32_t y) {
         return (x * 7919 + y * 104729 + x * y * 31) % 11 < 8;
       }},
      {"diagonal bar", 40, 40, [](std::int32_t x, std::int32_t y) { return std::abs(x - y) < 4; }},
      {"one pixel", 3, 3, [](std::int32_t, std::int32_t) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> grid = Grid(c.w, c.h, c.inside);
    const std::vector<std::int32_t> squared = SquaredDistances(grid, c.w, c.h);
    for (std::int32_t p = 0; p < c.w * c.h; ++p) {
      std::int32_t nearest = 0;
      if (grid[static_cast<std::size_t>(p)]) {
        nearest = INT32_MAX;
        for (std::int32_t q = 0; q < c.w * c.h; ++q) {
          if (grid[static_cast<std::size_t>(q)]) continue;
          const std::int32_t dx = p % c.w - q % c.w, dy = p / c.w - q / c.w;
          nearest = std::min(nearest, dx * dx + dy * dy);
        }
      }
      ASSERT_EQ(squared[static_cast<std::size_t>(p)], nearest)
          << "pixel " << p % c.w << "," << p / c.w;
    }
  }
}

TEST(DeepestFirstTest, DeepestFirstAndRasterOrderAmongEquals) {
  std::vector<std::int32_t> squared(500);
  for (std::size_t i = 0; i < squared.size(); ++i)
    squared[i] = static_cast<std::int32_t>(i * 37 % 11);
  std::vector<std::uint32_t> want;
  for (std::uint32_t i = 0; i < squared.size(); ++i) {
    if (squared[i] > 0) want.push_back(i);
  }
  std::stable_sort(want.begin(), want.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return squared[a] > squared[b]; });
  EXPECT_EQ(DeepestFirst(squared), want);
}

// Two discs of radius r joined by a bar of half-width b: the second core's dynamics is
// the disc's depth less the bar's.
TEST(GrainCoresTest, TheWaistBetweenTwoDiscsIsTheDynamicsOfTheShallowerOne) {
  constexpr std::int32_t w = 90, h = 40;
  const auto inside = [](std::int32_t x, std::int32_t y) {
    const auto disc = [&](std::int32_t cx, std::int32_t cy, std::int32_t r) {
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
    };
    return disc(22, 20, 14) || disc(66, 20, 12) || (x > 22 && x < 66 && std::abs(y - 20) <= 3);
  };
  const std::vector<std::uint8_t> grid = Grid(w, h, inside);
  const std::vector<std::int32_t> squared = SquaredDistances(grid, w, h);
  const std::vector<std::uint32_t> order = DeepestFirst(squared);
  const std::vector<GrainCore> cores = FindCores(order, squared, w, {5.0, 0.5, 100.0});
  ASSERT_EQ(cores.size(), 2u);
  EXPECT_TRUE(std::isinf(cores[0].dynamics));
  EXPECT_NEAR(cores[0].depth, 14, 1.0);
  EXPECT_NEAR(cores[1].depth, 12, 1.0);
  EXPECT_NEAR(cores[1].dynamics, 12 - 4, 1.0);
  EXPECT_GT(static_cast<std::int32_t>(cores[1].pixel % w), 45);
  // A core too shallow for the least depth is none; a search that may stop early still
  // gives a dynamics of at least what it was told is enough.
  EXPECT_EQ(FindCores(order, squared, w, {13.0, 0.5, 100.0}).size(), 1u);
  const std::vector<GrainCore> early = FindCores(order, squared, w, {5.0, 0.5, 3.0});
  ASSERT_EQ(early.size(), 2u);
  EXPECT_GE(early[1].dynamics, 3.0);
}

// Three discs in a row: a search stopped early must still end each deep component
// it leaves, however many there are.
TEST(GrainCoresTest, AnEarlyStopKeepsEveryCoreLeft) {
  constexpr std::int32_t w = 130, h = 34;
  const auto inside = [](std::int32_t x, std::int32_t y) {
    const auto disc = [&](std::int32_t cx) {
      return (x - cx) * (x - cx) + (y - 17) * (y - 17) < 169;
    };
    return disc(18) || disc(64) || disc(110) || (x > 18 && x < 110 && std::abs(y - 17) <= 2);
  };
  const std::vector<std::uint8_t> grid = Grid(w, h, inside);
  const std::vector<std::int32_t> squared = SquaredDistances(grid, w, h);
  const std::vector<std::uint32_t> order = DeepestFirst(squared);
  for (const double enough : {2.0, 100.0}) {
    SCOPED_TRACE(enough);
    EXPECT_EQ(FindCores(order, squared, w, {6.0, 0.5, enough}).size(), 3u);
  }
}

// A dumbbell mirrored about its middle column: that column is as near to both cores, so it
// goes whole to the part that reached it first, and the parts are mirror images otherwise.
TEST(CoreWatershedTest, APixelOnTheLineGoesToThePartThatReachedItFirst) {
  constexpr std::int32_t w = 61, h = 31;
  const auto inside = [](std::int32_t x, std::int32_t y) {
    const auto disc = [&](std::int32_t cx) {
      return (x - cx) * (x - cx) + (y - 15) * (y - 15) < 144;
    };
    return disc(15) || disc(45) || (x > 15 && x < 45 && std::abs(y - 15) <= 2);
  };
  const std::vector<std::uint8_t> grid = Grid(w, h, inside);
  const std::vector<std::int32_t> squared = SquaredDistances(grid, w, h);
  const std::vector<std::uint32_t> order = DeepestFirst(squared);
  const std::vector<GrainCore> cores = FindCores(order, squared, w, {5.0, 0.5, 100.0});
  ASSERT_EQ(cores.size(), 2u);
  const std::uint32_t seeds[] = {cores[0].pixel, cores[1].pixel};
  const std::vector<std::uint32_t> parts = GrowParts(order, squared, w, seeds);
  const auto at = [&](std::int32_t x, std::int32_t y) {
    return parts[static_cast<std::size_t>(y * w + x)];
  };
  const std::uint32_t middle = at(30, 15);
  ASSERT_NE(middle, 0u);
  for (std::int32_t y = 0; y < h; ++y) {
    if (at(30, y) != 0) {
      EXPECT_EQ(at(30, y), middle) << y;
    }
    for (std::int32_t x = 0; x < 30; ++x) {
      if (at(x, y) == 0) continue;
      EXPECT_NE(at(x, y), at(60 - x, y)) << x << "," << y;
    }
  }
}

// The usual grain of the cases below: 80 x 28 pixels, as a long grain at 300 dpi.
const GrainShape kUsual{0, 0, 40, 14, 0, 0, 1};

constexpr double kQuarter = std::numbers::pi / 2;

struct SplitCase {
  const char* name;
  std::vector<GrainShape> grains;
};

TEST(SplitObjectTest, TouchingGrainsAreSplitAlongTheirContact) {
  const GrainShape a = At(100, 100, 0.5);
  const GrainShape b = Against(a, 0.1, kQuarter + 0.2);
  const GrainShape next = Against(a, 0.15, 0.07);
  const SplitCase cases[] = {
      {"side by side at 6 degrees", {a, b}},
      {"side by side, the same way", {a, Against(a, 0.0, kQuarter + 0.4, 0.8)}},
      {"end to end", {a, Against(a, 0.2, 0.05)}},
      {"end to end in a line", {a, Against(a, 0.0, 0.0)}},
      {"crossed at 35 degrees", {a, Against(a, 0.6, 0.6)}},
      {"crossed at 50 degrees", {a, Against(a, 0.9, 0.9)}},
      {"a broken grain beside a whole one", {a, Against(a, 0.1, kQuarter + 0.3, 1.0, 0.5)}},
      {"three in a row", {a, next, Against(next, -0.1, 0.0)}},
      {"three: a pair side by side and one after", {a, b, Against(a, -0.3, std::numbers::pi)}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawnMask drawn = DrawGrains(c.grains);
    const std::optional<ObjectParts> parts = SplitObject(drawn.mask, ReferenceOf(kUsual));
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->count, static_cast<std::int32_t>(c.grains.size()));
    // Every pixel of the object is in a part, and none outside it.
    for (std::size_t i = 0; i < drawn.truth.size(); ++i) {
      ASSERT_EQ(parts->part[i] != 0, drawn.truth[i] != 0) << i;
    }
    // Each grain is one part, but for pixels along the line between the parts.
    EXPECT_LE(Misplaced(parts->part, drawn.truth),
              SplitLinePixels(parts->part, drawn.mask.Width()));
    // Part 1 holds the object's first pixel.
    const auto first = std::find(drawn.mask.inside.begin(), drawn.mask.inside.end(), 1);
    EXPECT_EQ(parts->part[static_cast<std::size_t>(first - drawn.mask.inside.begin())], 1u);
  }
}

TEST(SplitObjectTest, LoneGrainsAreNeverSplit) {
  const SplitCase cases[] = {
      {"the usual grain", {At(100, 100, 0.3)}},
      {"long and slender", {At(100, 100, 1.1, 55, 11)}},
      {"slender and bent", {At(100, 100, 2.0, 52, 11, 0.45)}},
      {"bent", {At(100, 100, 0.7, 40, 14, 0.4)}},
      {"broken in the middle", {At(100, 100, 0.2, 40, 14, 0, 0.5)}},
      {"broken near an end", {At(100, 100, 2.6, 40, 14, 0.1, 0.7)}},
      {"short and round", {At(100, 100, 0.9, 24, 17)}},
      {"large", {At(100, 100, 1.4, 52, 18, 0.15)}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SplitObject(DrawGrains(c.grains).mask, ReferenceOf(kUsual)));
  }
}

// Two grains lying so far into each other that no waist is left between them (the
// contact longer than a grain is wide) hold a single core: they stay one object.
TEST(SplitObjectTest, GrainsOverlappingByMoreThanAThirdOfTheirWidthStayWhole) {
  const GrainShape a = At(100, 100, 0.4);
  for (const double depth : {10.0, 12.0}) {
    SCOPED_TRACE(depth);
    EXPECT_FALSE(SplitObject(DrawGrains(std::vector{a, Against(a, 0.0, kQuarter, depth)}).mask,
                             ReferenceOf(kUsual)));
  }
}

// A fleck of dust on a grain's side, or a short stub, makes no part of its own: it is no
// core deep enough, or a part under the least share goes to its neighbour.
TEST(SplitObjectTest, DustOnAGrainMakesNoPart) {
  const GrainShape grain = At(100, 100, 0.0);
  const SplitCase cases[] = {
      {"a fleck", {grain, At(100, 116, 1.5, 5, 4)}},
      {"a stub", {grain, At(146, 100, 0.0, 9, 8)}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SplitObject(DrawGrains(c.grains).mask, ReferenceOf(kUsual)));
  }
}

TEST(SplitObjectTest, NothingIsSplitWithoutAUsualGrain) {
  const GrainShape a = At(100, 100, 0.0);
  const DrawnMask drawn = DrawGrains(std::vector{a, Against(a, 0.0, 0.0)});
  EXPECT_FALSE(SplitObject(drawn.mask, {0, 28.0}));
  EXPECT_FALSE(SplitObject(drawn.mask, {2000, 0.0}));
  EXPECT_TRUE(SplitObject(drawn.mask, ReferenceOf(kUsual)));
}

}  // namespace
}  // namespace tessivar::core::grains::testing
