#include "core/grains/touching_split.h"

#include <algorithm>
#include <cmath>

#include "core/grains/core_watershed.h"
#include "core/grains/deepest_first.h"
#include "core/grains/distance_transform.h"
#include "core/grains/grain_cores.h"
#include "core/grains/part_shapes.h"

namespace tessivar::core::grains {
namespace {

// The mask with a pixel of outside all round, as the transform and the sweeps want it.
struct Grid {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> inside;
};

Grid PaddedGrid(const ObjectMask& mask) {
  Grid grid{mask.Width() + 2, mask.Height() + 2, {}};
  grid.inside.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height),
                     0);
  const auto w = static_cast<std::size_t>(mask.Width());
  for (std::size_t y = 0; y < static_cast<std::size_t>(mask.Height()); ++y) {
    std::copy_n(mask.inside.begin() + static_cast<std::ptrdiff_t>(y * w), w,
                grid.inside.begin() + static_cast<std::ptrdiff_t>(
                                          (y + 1) * static_cast<std::size_t>(grid.width) + 1));
  }
  return grid;
}

// Parts of the grid, numbered from 1.
struct Parted {
  std::int32_t count = 0;
  std::vector<std::uint32_t> part;
};

// Numbers the parts from 1 in the order of their first pixels.
void NumberInRasterOrder(Parted& parted) {
  std::vector<std::uint32_t> renamed(static_cast<std::size_t>(parted.count) + 1, 0);
  std::uint32_t next = 0;
  for (std::uint32_t& part : parted.part) {
    if (part == 0) continue;
    if (renamed[part] == 0) renamed[part] = ++next;
    part = renamed[part];
  }
  parted.count = static_cast<std::int32_t>(next);
}

// The part that shares the most edge with `part` (the lower-numbered among equals).
std::uint32_t WidestNeighbour(const Parted& parted, std::int32_t width, std::uint32_t part) {
  std::vector<std::int64_t> shared(static_cast<std::size_t>(parted.count) + 1, 0);
  const auto w = static_cast<std::size_t>(width);
  for (std::size_t p = 0; p + w < parted.part.size(); ++p) {
    for (const std::size_t q : {p + 1, p + w}) {
      const std::uint32_t a = parted.part[p];
      const std::uint32_t b = parted.part[q];
      if (a == b || a == 0 || b == 0) continue;
      if (a == part) ++shared[b];
      if (b == part) ++shared[a];
    }
  }
  return static_cast<std::uint32_t>(std::max_element(shared.begin(), shared.end()) -
                                    shared.begin());
}

// A part under `least` pixels is no grain of its own: it goes to the part it shares the
// most edge with, smallest first, until every part left is large enough.
void MergeSmallParts(Parted& parted, std::int32_t width, double least) {
  while (parted.count >= 2) {
    std::vector<std::int64_t> areas(static_cast<std::size_t>(parted.count) + 1, 0);
    for (const std::uint32_t part : parted.part) ++areas[part];
    areas[0] = INT64_MAX;
    const auto smallest =
        static_cast<std::uint32_t>(std::min_element(areas.begin(), areas.end()) - areas.begin());
    if (static_cast<double>(areas[smallest]) >= least) return;
    const std::uint32_t into = WidestNeighbour(parted, width, smallest);
    if (into == 0) return;
    for (std::uint32_t& part : parted.part) {
      if (part == smallest) part = into;
    }
    NumberInRasterOrder(parted);
  }
}

// The watershed from `cores`, parts too small merged; nothing unless two parts are left.
std::optional<Parted> Partition(const Grid& grid, std::span<const std::uint32_t> order,
                                std::span<const std::int32_t> squared,
                                std::span<const GrainCore> cores, double least) {
  std::vector<std::uint32_t> seeds;
  for (const GrainCore& core : cores) seeds.push_back(core.pixel);
  Parted parted{static_cast<std::int32_t>(seeds.size()),
                GrowParts(order, squared, grid.width, seeds)};
  NumberInRasterOrder(parted);
  MergeSmallParts(parted, grid.width, least);
  if (parted.count < 2) return std::nullopt;
  return parted;
}

double WidestPart(const Parted& parted, std::int32_t width) {
  double widest = 0.0;
  for (const PartShape& shape : MeasureParts(parted.part, width, parted.count)) {
    widest = std::max(widest, shape.width);
  }
  return widest;
}

double WidthOf(const Grid& grid) {
  const std::vector<std::uint32_t> whole(grid.inside.begin(), grid.inside.end());
  return MeasureParts(whole, grid.width, 1).front().width;
}

ObjectParts Unpadded(const Parted& parted, const ObjectMask& mask, std::int32_t gridWidth) {
  ObjectParts parts{parted.count, std::vector<std::uint32_t>(mask.inside.size(), 0)};
  const auto w = static_cast<std::size_t>(mask.Width());
  for (std::size_t y = 0; y < static_cast<std::size_t>(mask.Height()); ++y) {
    const auto from = parted.part.begin() + static_cast<std::ptrdiff_t>(
                                                (y + 1) * static_cast<std::size_t>(gridWidth) + 1);
    std::copy_n(from, w, parts.part.begin() + static_cast<std::ptrdiff_t>(y * w));
  }
  return parts;
}

// The mask in blocks of `scale` pixels a side, a block inside where any of its pixels is,
// so the object stays in one piece.
ObjectMask Reduced(const ObjectMask& mask, std::int32_t scale) {
  const std::int32_t w = (mask.Width() + scale - 1) / scale;
  const std::int32_t h = (mask.Height() + scale - 1) / scale;
  ObjectMask reduced{{0, 0, w, h}, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 0)};
  for (std::int32_t y = 0; y < mask.Height(); ++y) {
    const std::uint8_t* in = mask.inside.data() + static_cast<std::size_t>(y * mask.Width());
    std::uint8_t* out = reduced.inside.data() + static_cast<std::size_t>((y / scale) * w);
    for (std::int32_t bx = 0, x = 0; bx < w; ++bx) {
      const std::int32_t end = std::min(x + scale, mask.Width());
      for (; x < end; ++x) out[bx] |= in[x];
    }
  }
  return reduced;
}

// The parts of the reduced mask on the object's own pixels: each takes its block's part.
ObjectParts Expanded(const ObjectParts& reduced, const ObjectMask& mask, std::int32_t scale) {
  const std::int32_t w = (mask.Width() + scale - 1) / scale;
  Parted parted{reduced.count, std::vector<std::uint32_t>(mask.inside.size(), 0)};
  for (std::int32_t y = 0; y < mask.Height(); ++y) {
    const std::uint8_t* in = mask.inside.data() + static_cast<std::size_t>(y * mask.Width());
    const std::uint32_t* from = reduced.part.data() + static_cast<std::size_t>((y / scale) * w);
    std::uint32_t* out = parted.part.data() + static_cast<std::size_t>(y * mask.Width());
    for (std::int32_t bx = 0, x = 0; bx < w; ++bx) {
      const std::int32_t end = std::min(x + scale, mask.Width());
      for (; x < end; ++x) out[x] = in[x] != 0 ? from[bx] : 0;
    }
  }
  // The first pixels are the picture's own now.
  NumberInRasterOrder(parted);
  return {parted.count, std::move(parted.part)};
}

std::optional<ObjectParts> SplitAtScale(const ObjectMask& mask, const ReferenceGrain& reference,
                                        const SplitRule& rule) {
  const Grid grid = PaddedGrid(mask);
  const std::vector<std::int32_t> squared = SquaredDistances(grid.inside, grid.width, grid.height);
  const std::vector<std::uint32_t> order = DeepestFirst(squared);
  const double strong = rule.strongDynamics * reference.width;
  const std::vector<GrainCore> cores = FindCores(
      order, squared, grid.width, {rule.coreDepth * reference.width, rule.weakDynamics, strong});
  const auto strongCount = static_cast<std::size_t>(std::count_if(
      cores.begin(), cores.end(), [&](const GrainCore& c) { return c.dynamics >= strong; }));
  const double least = rule.leastPart * static_cast<double>(reference.area);
  const std::span<const GrainCore> ranked(cores);
  std::optional<Parted> best;
  if (strongCount >= 2) best = Partition(grid, order, squared, ranked.first(strongCount), least);
  // Side by side, two grains may leave only a shallow waist: their area says how many
  // cores to take, and the parts must each be a grain's width.
  const auto byArea = static_cast<std::size_t>(std::max<long>(
      2, std::lround(static_cast<double>(order.size()) / static_cast<double>(reference.area))));
  const std::size_t wanted = std::min(std::max(byArea, strongCount), cores.size());
  if (wanted > strongCount && WidthOf(grid) >= rule.wideObject * reference.width) {
    std::optional<Parted> shallow = Partition(grid, order, squared, ranked.first(wanted), least);
    if (shallow && WidestPart(*shallow, grid.width) < rule.widePart * reference.width) {
      best = std::move(shallow);
    }
  }
  if (!best) return std::nullopt;
  return Unpadded(*best, mask, grid.width);
}

}  // namespace

std::optional<ObjectParts> SplitObject(const ObjectMask& mask, const ReferenceGrain& reference,
                                       const SplitRule& rule) {
  if (reference.area <= 0 || reference.width <= 0 || mask.inside.empty()) return std::nullopt;
  const auto scale = static_cast<std::int32_t>(reference.width / rule.workingWidth);
  if (scale <= 1) return SplitAtScale(mask, reference, rule);
  const ReferenceGrain reduced{std::max<std::int64_t>(1, reference.area / (scale * scale)),
                               reference.width / scale};
  const std::optional<ObjectParts> parts = SplitAtScale(Reduced(mask, scale), reduced, rule);
  if (!parts) return std::nullopt;
  return Expanded(*parts, mask, scale);
}

}  // namespace tessivar::core::grains
