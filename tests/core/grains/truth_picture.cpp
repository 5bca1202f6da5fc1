/*
 * Loads a prepared picture from files that share one prefix, and scores an analysis against the
 * grains known to be in it. LoadTruthPicture fills pixels, labels and settings; Fates counts the
 * pixels each true grain shares with each object and judges the grain from them; CountFates then
 * sums the fates. Label 0 means no grain or no object, so grain or object n sits at index n - 1 of
 * its list.
 */
#include "tests/core/grains/truth_picture.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tessivar::core::grains::testing {
namespace {

// A missing file and a short one both show up as too small a gcount, so one comparison catches
// either when count is above 0. Values are taken as raw bytes in the machine's own byte order.
template <class T>
bool ReadAll(const std::string& path, std::vector<T>& out, std::size_t count,
             std::size_t skip = 0) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(skip));
  out.resize(count);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count * sizeof(T)));
  return static_cast<std::size_t>(in.gcount()) == count * sizeof(T);
}

}  // namespace

std::vector<std::string> TruthPictureNames(const std::string& listPath) {
  std::vector<std::string> names;
  std::ifstream in(listPath);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line.substr(0, line.find('\t')));
  }
  return names;
}

std::optional<TruthPicture> LoadTruthPicture(const std::string& folder, const std::string& name) {
  const std::string prefix = folder + "/" + name;
  // Only the presence of this marker is tested; without it none of the picture's other files is
  // opened.
  if (!std::ifstream(prefix + ".ready")) return std::nullopt;
  TruthPicture picture;
  std::vector<std::int32_t> size;
  if (!ReadAll(prefix + ".pixels", size, 2)) return std::nullopt;
  picture.width = size[0];
  picture.height = size[1];
  const auto count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  std::vector<std::uint8_t> rgb;
  // The 8 bytes skipped are the two 32-bit sizes read above.
  if (!ReadAll(prefix + ".pixels", rgb, 3 * count, 8) ||
      !ReadAll(prefix + ".labels", picture.labels, count)) {
    return std::nullopt;
  }
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    picture.pixels[i] = MakeColorWord(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  }
  std::ifstream truth(prefix + ".truth");
  std::string word;
  int r, g, b, cr, cg, cb;
  truth >> word >> r >> g >> b >> cr >> cg >> cb;
  const auto color = [](int red, int green, int blue) {
    return MakeColorWord(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue));
  };
  picture.background = SplitBackground(color(r, g, b));
  picture.chalk = SplitChalk(color(cr, cg, cb));
  // Reading ends at the first row that does not parse in full, so no half-read grain is stored.
  // The two flags are bools and must be written as 0 or 1.
  for (TruthGrain grain; truth >> grain.id >> grain.group >> grain.edge >> grain.broken;) {
    picture.grains.push_back(grain);
  }
  return picture;
}

std::vector<GrainFate> Fates(const TruthPicture& picture, const GrainAnalysis& analysis) {
  // Pixels of every truth grain in every object.
  std::vector<std::map<std::uint32_t, std::int64_t>> overlap(picture.grains.size() + 1);
  // Counts pixels in no object too, so the shares below are of the whole grain.
  std::vector<std::int64_t> area(picture.grains.size() + 1, 0);
  for (std::size_t p = 0; p < picture.labels.size(); ++p) {
    const std::uint16_t grain = picture.labels[p];
    if (grain == 0) continue;
    ++area[grain];
    if (analysis.labels[p] != 0) ++overlap[grain][analysis.labels[p]];
  }
  std::vector<std::uint32_t> holder(picture.grains.size() + 1, 0);
  std::map<std::uint32_t, std::set<std::size_t>> members;
  std::vector<GrainFate> fates(picture.grains.size(), GrainFate::kMissed);
  for (std::size_t i = 0; i < picture.grains.size(); ++i) {
    const std::size_t id = i + 1;
    // An edge grain never enters members, so a grain sharing its object only with edge grains is
    // not merged.
    if (picture.grains[i].edge) continue;
    int large = 0;
    std::pair<std::uint32_t, std::int64_t> best{0, 0};
    for (const auto& [object, count] : overlap[id]) {
      // Whole-number form of 15 %: of 200 pixels, 30 are enough (3000 >= 3000) and 29 are not.
      large += 100 * count >= 15 * area[id];
      if (count > best.second) best = {object, count};
    }
    // Split is tested first: a grain lying 80 % in one object and 15 % in another is split,
    // although the first holds over half.
    if (large >= 2) {
      fates[i] = GrainFate::kSplit;
    } else if (2 * best.second >= area[id]) {
      holder[id] = best.first;
      members[best.first].insert(id);
    }
  }
  // Needs a second pass, since a merge is known only once all holders are. A grain alone in an
  // object not counted as a grain stays kMissed.
  for (std::size_t i = 0; i < picture.grains.size(); ++i) {
    const std::uint32_t object = holder[i + 1];
    if (object == 0) continue;
    const GrainObject& held = analysis.objects[object - 1];
    if (members[object].size() >= 2) {
      fates[i] = GrainFate::kMerged;
    } else if (held.status == ObjectStatus::kGrain) {
      fates[i] = GrainFate::kFound;
    }
  }
  return fates;
}

FateCounts CountFates(const TruthPicture& picture, const std::vector<GrainFate>& fates) {
  FateCounts counts;
  std::map<std::int32_t, bool> resolved;
  for (std::size_t i = 0; i < fates.size(); ++i) {
    const TruthGrain& grain = picture.grains[i];
    if (grain.edge) continue;
    const GrainFate fate = fates[i];
    if (grain.group == 0) {
      ++counts.lone;
      counts.loneFound += fate == GrainFate::kFound;
      counts.loneSplit += fate == GrainFate::kSplit;
      continue;
    }
    ++counts.touching;
    counts.found += fate == GrainFate::kFound;
    counts.merged += fate == GrainFate::kMerged;
    counts.split += fate == GrainFate::kSplit;
    counts.missed += fate == GrainFate::kMissed;
    // emplace keeps an existing entry, so one grain not found settles its group: found, merged,
    // found gives true, false, false.
    const auto [at, fresh] = resolved.emplace(grain.group, true);
    at->second = at->second && fate == GrainFate::kFound;
  }
  counts.groups = static_cast<std::int32_t>(resolved.size());
  for (const auto& [group, all] : resolved) counts.groupsResolved += all;
  return counts;
}

}  // namespace tessivar::core::grains::testing
