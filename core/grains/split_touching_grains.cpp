#include "core/grains/split_touching_grains.h"

#include <algorithm>
#include <vector>

#include "core/grains/label_renumbering.h"
#include "core/grains/object_mask.h"
#include "core/grains/object_status.h"
#include "core/grains/part_shapes.h"

namespace tessivar::core::grains {
namespace {

// Which objects are tried: a lone grain rarely exceeds 1.25 x the usual area or 1.35 x its
// width, and fills about three quarters of its length x width; two grains crossed or end
// to end at an angle fill much less. Beyond 8 grains' area an object is a heap that no
// core count resolves with confidence, and its cost would be out of all proportion.
constexpr double kTryArea = 1.25;
constexpr double kTryWidth = 1.35;
constexpr double kTryFill = 0.65;
constexpr double kMostGrains = 8;

// An object of the labelling and its parts.
struct Split {
  std::size_t object = 0;
  ObjectParts parts;
};

std::vector<Split> FindSplits(PixelView picture, const RowClassifier& classifier,
                              const GrainOptions& options, const ReferenceGrain& reference,
                              const GrainAnalysis& analysis) {
  SplitRule rule;
  rule.leastPart = options.speckFactor;
  std::vector<Split> splits;
  const std::span<const GrainObject> objects = analysis.objects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!WorthTrying(objects[i], reference)) continue;
    const ObjectMask mask = analysis.labels.empty()
                                ? MaskOf(picture, classifier, objects[i])
                                : MaskFromLabels(analysis.labels, analysis.width, objects[i]);
    std::optional<ObjectParts> parts = SplitObject(mask, reference, rule);
    if (parts) splits.push_back({i, std::move(*parts)});
  }
  return splits;
}

// Each part as an object: its shape and the chalk pixels among its own pixels.
std::vector<GrainObject> PartObjects(PixelView picture, const RowClassifier& classifier,
                                     const ObjectBox& box, const ObjectParts& parts,
                                     std::int32_t group) {
  const std::int32_t width = box.right - box.left;
  std::vector<std::int64_t> chalk(static_cast<std::size_t>(parts.count), 0);
  ForEachPartRun(parts.part, width,
                 [&](std::int32_t y, std::int32_t start, std::int32_t end, std::uint32_t part) {
                   const std::size_t first = static_cast<std::size_t>(box.top + y) *
                                                 static_cast<std::size_t>(picture.width) +
                                             static_cast<std::size_t>(box.left + start);
                   chalk[part - 1] += classifier.ChalkCount(
                       picture.pixels.subspan(first, static_cast<std::size_t>(end - start)));
                 });
  std::vector<GrainObject> made;
  const std::vector<PartShape> shapes = MeasureParts(parts.part, width, parts.count);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const PartShape& shape = shapes[i];
    GrainObject& object = made.emplace_back();
    object.x = box.left + shape.firstX;
    object.y = box.top + shape.firstY;
    object.box = {box.left + shape.box.left, box.top + shape.box.top, box.left + shape.box.right,
                  box.top + shape.box.bottom};
    object.area = shape.area;
    object.chalkArea = chalk[i];
    object.length = shape.length;
    object.width = shape.width;
    object.group = group;
  }
  return made;
}

// The parts' pixels with a 4-neighbour in another part, in raster order.
std::vector<SplitPixel> SplitLine(const ObjectBox& box, const ObjectParts& parts) {
  const auto w = static_cast<std::size_t>(box.right - box.left);
  const std::size_t h = w == 0 ? 0 : parts.part.size() / w;
  std::vector<SplitPixel> line;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint32_t* row = parts.part.data() + y * w;
    const std::uint32_t* above = y > 0 ? row - w : nullptr;
    const std::uint32_t* below = y + 1 < h ? row + w : nullptr;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t part = row[x];
      if (part == 0) continue;
      const auto other = [part](std::uint32_t next) { return next != 0 && next != part; };
      if ((x > 0 && other(row[x - 1])) || (x + 1 < w && other(row[x + 1])) ||
          (above && other(above[x])) || (below && other(below[x]))) {
        line.push_back(
            {box.left + static_cast<std::int32_t>(x), box.top + static_cast<std::int32_t>(y)});
      }
    }
  }
  return line;
}

// A new object and where it came from: the object of the labelling, and its part (0 for
// an object left whole).
struct Made {
  GrainObject object;
  std::size_t from = 0;
  std::uint32_t part = 0;
};

std::vector<Made> MakeObjects(PixelView picture, const RowClassifier& classifier,
                              std::span<const GrainObject> objects, std::span<const Split> splits) {
  std::vector<Made> made;
  made.reserve(objects.size() + splits.size());
  auto split = splits.begin();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (split == splits.end() || split->object != i) {
      made.push_back({objects[i], i, 0});
      continue;
    }
    const auto group = static_cast<std::int32_t>(split - splits.begin() + 1);
    std::uint32_t part = 0;
    for (GrainObject& object :
         PartObjects(picture, classifier, objects[i].box, split->parts, group)) {
      made.push_back({std::move(object), i, ++part});
    }
    ++split;
  }
  // In the order of the first pixels: top row first, left to right.
  std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
    return a.object.y != b.object.y ? a.object.y < b.object.y : a.object.x < b.object.x;
  });
  return made;
}

// The objects numbered in their order, and what became of each object of the labelling.
struct Numbered {
  std::vector<GrainObject> objects;
  std::vector<GrainObject> whole;  // those left whole
  std::vector<Renumbered> renumbered;
};

Numbered NumberObjects(std::vector<Made> made, std::span<const Split> splits,
                       const GrainAnalysis& analysis) {
  Numbered numbered;
  numbered.renumbered.resize(analysis.objects.size());
  for (std::size_t i = 0; i < analysis.objects.size(); ++i) {
    numbered.renumbered[i].box = analysis.objects[i].box;
  }
  for (const Split& split : splits) {
    Renumbered& to = numbered.renumbered[split.object];
    to.parts = &split.parts;
    to.partNumbers.resize(static_cast<std::size_t>(split.parts.count));
  }
  numbered.objects.reserve(made.size());
  for (Made& m : made) {
    m.object.number = static_cast<std::int32_t>(numbered.objects.size() + 1);
    const auto number = static_cast<std::uint32_t>(m.object.number);
    if (m.part == 0) {
      numbered.renumbered[m.from].number = number;
      numbered.whole.push_back(m.object);
    } else {
      numbered.renumbered[m.from].partNumbers[m.part - 1] = number;
    }
    numbered.objects.push_back(std::move(m.object));
  }
  return numbered;
}

// One group for each split object, in their order, with its parts' numbers and line.
std::vector<SplitGroup> GroupsOf(std::span<const Split> splits,
                                 std::span<const GrainObject> labelled,
                                 std::span<const Renumbered> renumbered) {
  std::vector<SplitGroup> groups;
  for (const Split& split : splits) {
    SplitGroup& group = groups.emplace_back();
    group.group = static_cast<std::int32_t>(groups.size());
    group.box = labelled[split.object].box;
    for (const std::uint32_t number : renumbered[split.object].partNumbers) {
      group.parts.push_back(static_cast<std::int32_t>(number));
    }
    group.line = SplitLine(group.box, split.parts);
  }
  return groups;
}

}  // namespace

double ReferenceWidth(std::span<const GrainObject> objects, std::int64_t referenceArea) {
  std::vector<double> widths;
  for (const GrainObject& object : objects) {
    if (object.status == ObjectStatus::kGrain && 2 * object.area >= referenceArea &&
        2 * object.area <= 3 * referenceArea) {
      widths.push_back(object.width);
    }
  }
  if (widths.empty()) return 0.0;
  const auto middle = widths.begin() + static_cast<std::ptrdiff_t>((widths.size() - 1) / 2);
  std::nth_element(widths.begin(), middle, widths.end());
  return *middle;
}

bool WorthTrying(const GrainObject& object, const ReferenceGrain& reference) {
  if (object.status == ObjectStatus::kEdge || object.status == ObjectStatus::kSpeck) return false;
  const auto area = static_cast<double>(object.area);
  const auto usual = static_cast<double>(reference.area);
  if (area > kMostGrains * usual) return false;
  return area > kTryArea * usual || object.width > kTryWidth * reference.width ||
         area < kTryFill * object.length * object.width;
}

std::int64_t SplitTouchingGrains(PixelView picture, const RowClassifier& classifier,
                                 const GrainOptions& options, std::int64_t referenceArea,
                                 GrainAnalysis& analysis) {
  const ReferenceGrain reference{referenceArea, ReferenceWidth(analysis.objects, referenceArea)};
  if (reference.area <= 0 || reference.width <= 0) return referenceArea;
  const std::vector<Split> splits = FindSplits(picture, classifier, options, reference, analysis);
  if (splits.empty()) return referenceArea;
  Numbered numbered =
      NumberObjects(MakeObjects(picture, classifier, analysis.objects, splits), splits, analysis);
  if (!analysis.labels.empty())
    RenumberLabels(analysis.labels, analysis.width, numbered.renumbered);
  analysis.splitGroups = GroupsOf(splits, analysis.objects, numbered.renumbered);
  analysis.objects = std::move(numbered.objects);
  // Where every object of a grain's size was split, the first reference stands.
  const std::int64_t left =
      ReferenceArea(numbered.whole, picture.width, picture.height, options.minGrainArea);
  const std::int64_t after = left > 0 ? left : referenceArea;
  ClassifyObjects(analysis.objects, picture.width, picture.height, after, options);
  return after;
}

}  // namespace tessivar::core::grains
