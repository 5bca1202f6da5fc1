// The split against ground truth: scans drawn with every grain's pixels known (the three of
// ../shared/testdata/scans, and renders of render_scan.py with other seeds made at test
// time by prepare_split_truth.py: pairs side by side, end to end and crossed, triples,
// slender and short grains, rows, chalky pairs, broken grains, lone grains only). Grains
// are found, merged or split per touching group, with the split and without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>

#include "core/pixel_classes.h"
#include "tests/core/grains/truth_picture.h"

namespace tessivar::core::grains::testing {
namespace {

const std::string kFolder = TESSIVAR_SPLIT_TRUTH_DIR;
const std::string kList = TESSIVAR_SPLIT_TRUTH_LIST;

// The test script and CI (CI=true) always have the scans and the renderer, so there a
// missing picture is a broken set-up and fails; by hand without them it is skipped.
bool DataRequired() {
  const char* ci = std::getenv("CI");
  return std::getenv("TESSIVAR_REQUIRE_TEST_DATA") != nullptr ||
         (ci && std::strcmp(ci, "true") == 0);
}

GrainAnalysis AnalyzeTruth(const TruthPicture& picture, SplitTouching split) {
  GrainOptions options;
  options.splitTouching = split;
  std::optional<GrainAnalysis> analysis =
      AnalyzeGrains(picture.View(), picture.background, kTolerance, picture.chalk, options);
  EXPECT_TRUE(analysis);
  return analysis ? std::move(*analysis) : GrainAnalysis{};
}

class SplitTruthTest : public ::testing::TestWithParam<std::string> {};

// Each part of a split object against its truth grain: its chalk is the chalk pixels of
// that grain within the object, but for pixels along the split line.
void ExpectChalkWithinTheLine(const TruthPicture& picture, const GrainAnalysis& split,
                              const std::vector<GrainFate>& fates) {
  // The chalk of every truth grain inside objects, and the part each grain's pixels
  // mostly lie in.
  std::vector<std::int64_t> chalk(picture.grains.size() + 1, 0);
  std::vector<std::map<std::uint32_t, std::int64_t>> in(picture.grains.size() + 1);
  for (std::size_t p = 0; p < picture.labels.size(); ++p) {
    const std::uint16_t grain = picture.labels[p];
    if (grain == 0 || split.labels[p] == 0) continue;
    chalk[grain] += IsChalkColor(picture.pixels[p], picture.chalk);
    ++in[grain][split.labels[p]];
  }
  for (std::size_t i = 0; i < picture.grains.size(); ++i) {
    if (fates[i] != GrainFate::kFound) continue;
    std::pair<std::uint32_t, std::int64_t> most{0, 0};
    for (const auto& [object, count] : in[i + 1]) {
      if (count > most.second) most = {object, count};
    }
    const GrainObject& part = split.objects[most.first - 1];
    if (part.group == 0) continue;
    const auto line = static_cast<std::int64_t>(
        split.splitGroups[static_cast<std::size_t>(part.group - 1)].line.size());
    EXPECT_LE(std::abs(part.chalkArea - chalk[i + 1]), line)
        << "grain " << i + 1 << ", part " << part.number;
  }
}

TEST_P(SplitTruthTest, TouchingGrainsAreFoundAndNoGrainIsCut) {
  const std::optional<TruthPicture> picture = LoadTruthPicture(kFolder, GetParam());
  if (!picture) {
    const std::string missing = "no prepared picture " + GetParam() + " in " + kFolder;
    if (DataRequired()) FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  const GrainAnalysis whole = AnalyzeTruth(*picture, SplitTouching::kNo);
  const GrainAnalysis split = AnalyzeTruth(*picture, SplitTouching::kYes);
  const std::vector<GrainFate> before = Fates(*picture, whole);
  const std::vector<GrainFate> after = Fates(*picture, split);
  const FateCounts was = CountFates(*picture, before);
  const FateCounts is = CountFates(*picture, after);
  // No grain, lone or touching, long, bent or broken, is cut in two.
  EXPECT_EQ(is.loneSplit, 0);
  EXPECT_EQ(is.split, 0);
  // Every lone grain found without the split is found with it.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (picture->grains[i].group == 0 && before[i] == GrainFate::kFound) {
      EXPECT_EQ(after[i], GrainFate::kFound) << "lone grain " << i + 1;
    }
  }
  // More touching grains are found, fewer merged.
  EXPECT_GE(is.found, was.found);
  EXPECT_LE(is.merged, was.merged);
  if (was.merged > 0) {
    EXPECT_GT(is.found, was.found);
  }
  ExpectChalkWithinTheLine(*picture, split, after);
  // The figures the README's table shows.
  std::cout << std::left << std::setw(14) << GetParam() << " " << is.groups << " groups of "
            << is.touching << " grains, " << is.lone << " lone | without the split: found "
            << was.found << ", merged " << was.merged << ", missed " << was.missed
            << ", groups resolved " << was.groupsResolved << ", lone found " << was.loneFound
            << " | with it: found " << is.found << ", merged " << is.merged << ", missed "
            << is.missed << ", split " << is.split << ", groups resolved " << is.groupsResolved
            << ", lone found " << is.loneFound << ", lone split " << is.loneSplit << "\n";
}

// Test names from the pictures' names, which may hold a hyphen.
std::string TestName(const ::testing::TestParamInfo<std::string>& picture) {
  std::string name = picture.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, SplitTruthTest, ::testing::ValuesIn(TruthPictureNames(kList)),
                         TestName);

}  // namespace
}  // namespace tessivar::core::grains::testing
