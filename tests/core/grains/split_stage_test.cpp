// The split as a stage of the analysis, on a picture drawn in code: lone grains of three
// sizes, three touching pairs (side by side and end to end, each with chalk in one grain,
// crossed),
// an edge object and a speck. Numbers, groups, labels, chalk and the sample's figures
// follow the parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "tests/core/grains/drawn_grains.h"
#include "tests/core/grains/grain_test_support.h"

namespace tessivar::core::grains::testing {
namespace {

using tessivar::testing::GrainShape;

constexpr std::int32_t kWidth = 900;
constexpr std::int32_t kHeight = 420;
constexpr double kQuarter = std::numbers::pi / 2;

// A chalky core inside a grain: its middle third of the length and half the width.
GrainShape CoreOf(const GrainShape& grain) {
  GrainShape core = grain;
  core.halfLength /= 3;
  core.halfWidth /= 2;
  return core;
}

struct Picture {
  PictureCanvas canvas = std::move(*PictureCanvas::Create(kWidth, kHeight, 0));
  std::vector<std::int64_t> chalk;  // chalk pixels drawn in each chalky grain, in turn

  void Draw(const GrainShape& grain, bool chalky = false) {
    const GrainShape core = CoreOf(grain);
    if (chalky) chalk.push_back(0);
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        if (!grain.Contains(x, y)) continue;
        const bool white = chalky && core.Contains(x, y);
        if (white) ++chalk.back();
        canvas.Set(x, y, white ? 0x00F0F0F0u : 0x00808080u);
      }
    }
  }
};

Picture LabPicture() {
  Picture picture;
  picture.Draw(At(80, 80, 0.3, 38));
  picture.Draw(At(220, 90, 2.0, 40));
  picture.Draw(At(360, 80, 1.0, 42));
  const GrainShape side = At(520, 100, 0.5);
  picture.Draw(side, true);
  picture.Draw(Against(side, 0.1, kQuarter + 0.2));
  const GrainShape end = At(120, 300, 0.2);
  picture.Draw(end);
  picture.Draw(Against(end, 0.2, 0.05), true);
  const GrainShape cross = At(560, 300, -0.3);
  picture.Draw(cross);
  picture.Draw(Against(cross, 0.6, 0.6));
  picture.Draw(At(5, 200, 1.4));  // cut by the left edge
  for (std::int32_t k = 0; k < 4; ++k) picture.canvas.Set(800 + k % 2, 380 + k / 2, 0x00808080u);
  return picture;
}

TEST(SplitStageTest, EachGrainOfAPairIsAGrainOfItsOwn) {
  const Picture picture = LabPicture();
  const GrainAnalysis whole = Analyze(picture.canvas, Unsplit());
  const GrainAnalysis split = Analyze(picture.canvas);
  ASSERT_EQ(whole.objects.size(), 8u);
  ASSERT_EQ(split.objects.size(), 11u);
  EXPECT_EQ(whole.sample.splitGrains, 0);
  EXPECT_TRUE(whole.splitGroups.empty());
  EXPECT_EQ(split.sample.grains, 9);
  EXPECT_EQ(split.sample.splitGrains, 6);
  EXPECT_EQ(split.sample.clusters, 0);
  EXPECT_EQ(split.sample.clusterGrains, 0);
  EXPECT_EQ(split.sample.edgeObjects, 1);
  EXPECT_EQ(split.sample.specks, 1);
  // The reference is the middle lone grain's, not the largest one's that the pairs
  // lifted it to when they counted.
  std::vector<std::int64_t> lone;
  for (const GrainObject& object : split.objects) {
    if (object.group == 0 && object.status == ObjectStatus::kGrain) lone.push_back(object.area);
  }
  ASSERT_EQ(lone.size(), 3u);
  std::sort(lone.begin(), lone.end());
  EXPECT_EQ(split.sample.referenceArea, lone[1]);
  EXPECT_EQ(whole.sample.referenceArea, lone[2]);
}

TEST(SplitStageTest, PartsAreNumberedByTheirFirstPixelsAndGroupedByTheirObject) {
  const Picture picture = LabPicture();
  const GrainAnalysis whole = Analyze(picture.canvas, Unsplit());
  const GrainAnalysis split = Analyze(picture.canvas);
  for (std::size_t i = 0; i < split.objects.size(); ++i) {
    EXPECT_EQ(split.objects[i].number, static_cast<std::int32_t>(i + 1));
    if (i == 0) continue;
    const GrainObject& before = split.objects[i - 1];
    const GrainObject& here = split.objects[i];
    EXPECT_TRUE(before.y < here.y || (before.y == here.y && before.x < here.x)) << i;
  }
  ASSERT_EQ(split.splitGroups.size(), 3u);
  std::int32_t lastFirstPixelRow = -1;
  for (std::size_t g = 0; g < split.splitGroups.size(); ++g) {
    const SplitGroup& group = split.splitGroups[g];
    EXPECT_EQ(group.group, static_cast<std::int32_t>(g + 1));
    ASSERT_EQ(group.parts.size(), 2u);
    std::int64_t area = 0;
    for (const std::int32_t number : group.parts) {
      const GrainObject& part = split.objects[static_cast<std::size_t>(number - 1)];
      EXPECT_EQ(part.group, group.group);
      area += part.area;
    }
    // The parts make the object they came from, which the group's box is.
    const auto from =
        std::find_if(whole.objects.begin(), whole.objects.end(), [&](const GrainObject& o) {
          return o.box.left == group.box.left && o.box.top == group.box.top &&
                 o.box.right == group.box.right && o.box.bottom == group.box.bottom;
        });
    ASSERT_NE(from, whole.objects.end());
    EXPECT_EQ(area, from->area);
    EXPECT_GT(from->y, lastFirstPixelRow);
    lastFirstPixelRow = from->y;
  }
  for (const GrainObject& object : split.objects) {
    const bool inGroup =
        std::any_of(split.splitGroups.begin(), split.splitGroups.end(), [&](const SplitGroup& g) {
          return std::find(g.parts.begin(), g.parts.end(), object.number) != g.parts.end();
        });
    EXPECT_EQ(inGroup, object.group != 0) << object.number;
  }
}

TEST(SplitStageTest, TheLabelsFollowTheParts) {
  const Picture picture = LabPicture();
  const GrainAnalysis split = Analyze(picture.canvas);
  std::vector<std::int64_t> counted(split.objects.size() + 1, 0);
  for (const std::uint32_t label : split.labels) {
    ASSERT_LE(label, split.objects.size());
    ++counted[label];
  }
  for (const GrainObject& object : split.objects) {
    EXPECT_EQ(counted[static_cast<std::size_t>(object.number)], object.area) << object.number;
    EXPECT_EQ(split.labels[picture.canvas.Index(object.x, object.y)],
              static_cast<std::uint32_t>(object.number));
  }
  // Each pixel of a split line lies in a part of its group, beside another part of it.
  for (const SplitGroup& group : split.splitGroups) {
    ASSERT_FALSE(group.line.empty());
    for (const SplitPixel& p : group.line) {
      const auto label = static_cast<std::int32_t>(split.labels[picture.canvas.Index(p.x, p.y)]);
      EXPECT_NE(std::find(group.parts.begin(), group.parts.end(), label), group.parts.end());
      bool besideAnother = false;
      for (const auto& [dx, dy] :
           {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const auto other =
            static_cast<std::int32_t>(split.labels[picture.canvas.Index(p.x + dx, p.y + dy)]);
        besideAnother |= other != label && std::find(group.parts.begin(), group.parts.end(),
                                                     other) != group.parts.end();
      }
      EXPECT_TRUE(besideAnother) << p.x << "," << p.y;
    }
  }
  // Without labels the objects are the same.
  GrainOptions figures;
  figures.labelPixels = LabelPixels::kNo;
  const GrainAnalysis alone = Analyze(picture.canvas, figures);
  ASSERT_EQ(alone.objects.size(), split.objects.size());
  for (std::size_t i = 0; i < alone.objects.size(); ++i) {
    EXPECT_EQ(alone.objects[i].x, split.objects[i].x);
    EXPECT_EQ(alone.objects[i].y, split.objects[i].y);
    EXPECT_EQ(alone.objects[i].area, split.objects[i].area);
    EXPECT_EQ(alone.objects[i].chalkArea, split.objects[i].chalkArea);
    EXPECT_EQ(alone.objects[i].group, split.objects[i].group);
    EXPECT_DOUBLE_EQ(alone.objects[i].width, split.objects[i].width);
  }
}

// The chalk drawn in one grain of a pair is that grain's alone, whichever part it is.
TEST(SplitStageTest, ChalkInOneGrainOfAPairStaysWithIt) {
  const Picture picture = LabPicture();
  const GrainAnalysis split = Analyze(picture.canvas);
  std::vector<std::int64_t> found;
  std::vector<std::size_t> chalkyParts;
  for (const SplitGroup& pair : split.splitGroups) {
    ASSERT_EQ(pair.parts.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      const GrainObject& part = split.objects[static_cast<std::size_t>(pair.parts[k] - 1)];
      const GrainObject& other = split.objects[static_cast<std::size_t>(pair.parts[1 - k] - 1)];
      if (part.chalkArea == 0) continue;
      found.push_back(part.chalkArea);
      chalkyParts.push_back(k);
      EXPECT_TRUE(part.chalky);
      EXPECT_EQ(other.chalkArea, 0);
      EXPECT_FALSE(other.chalky);
    }
  }
  std::vector<std::int64_t> drawn = picture.chalk;
  std::sort(found.begin(), found.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(found, drawn);
  // One chalky grain is its pair's first part, the other its pair's second.
  ASSERT_EQ(chalkyParts.size(), 2u);
  EXPECT_NE(chalkyParts[0], chalkyParts[1]);
  EXPECT_EQ(split.sample.chalkyGrains, 2);
}

}  // namespace
}  // namespace tessivar::core::grains::testing
