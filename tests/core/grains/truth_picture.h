// The pictures of the split's truth tests as prepare_split_truth.py leaves them: pixels,
// the truth's grain number of every pixel, the operator's picks and each grain's touching
// group; and how an analysis fares against them, grain by grain.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/color_settings.h"
#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains::testing {

struct TruthGrain {
  std::int32_t id = 0;
  std::int32_t group = 0;  // 0 for a lone grain
  bool edge = false;
  bool broken = false;
};

struct TruthPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<ColorWord> pixels;
  std::vector<std::uint16_t> labels;  // the truth's grain of every pixel, 0 elsewhere
  BackgroundSetting background;
  ChalkSetting chalk;
  std::vector<TruthGrain> grains;  // by id: grains[i].id == i + 1

  PixelView View() const { return {pixels, width, height}; }
};

// The names of the pictures of `listPath` (split_truth_pictures.txt).
std::vector<std::string> TruthPictureNames(const std::string& listPath);

// The picture `name` prepared in `folder`; nothing when it is not there.
std::optional<TruthPicture> LoadTruthPicture(const std::string& folder, const std::string& name);

// What became of a truth grain: one object of its own counted as a grain; in an object
// with other grains; spread over two objects or more; or no grain at all.
enum class GrainFate { kFound, kMerged, kSplit, kMissed };

// The fate of every grain inside the border (entry i for grains[i]; edge grains kMissed),
// from the analysis's labels: a grain is held by the object with half of its pixels or
// more, and split when two objects hold 15 % of it each.
std::vector<GrainFate> Fates(const TruthPicture& picture, const GrainAnalysis& analysis);

// Counts of a picture's fates: the lone grains and those of touching groups apart, and
// the touching groups all of whose grains were found.
struct FateCounts {
  std::int32_t lone = 0, loneFound = 0, loneSplit = 0;
  std::int32_t touching = 0, found = 0, merged = 0, split = 0, missed = 0;
  std::int32_t groups = 0, groupsResolved = 0;
};
FateCounts CountFates(const TruthPicture& picture, const std::vector<GrainFate>& fates);

}  // namespace tessivar::core::grains::testing
