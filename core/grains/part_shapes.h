// The shape of each part of a split object, by the labelling's own rules: area, first
// pixel, box, and length and width along the principal axis of the part's moments.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains {

struct PartShape {
  std::int64_t area = 0;
  std::int32_t firstX = 0;  // in the grid's coordinates: topmost row, leftmost in it
  std::int32_t firstY = 0;
  ObjectBox box;  // in the grid's coordinates
  double length = 0.0;
  double width = 0.0;
};

// The shapes of parts 1 to `count` of a grid `width` wide, row-major, 0 off the object;
// entry i is part i + 1's.
std::vector<PartShape> MeasureParts(std::span<const std::uint32_t> parts, std::int32_t width,
                                    std::int32_t count);

// Calls visit(y, start, end, part) for every run of one part's pixels in row y of the
// grid, start <= x < end.
template <class Visit>
void ForEachPartRun(std::span<const std::uint32_t> parts, std::int32_t width, Visit&& visit) {
  const auto w = static_cast<std::size_t>(width);
  const auto height = static_cast<std::int32_t>(w == 0 ? 0 : parts.size() / w);
  for (std::int32_t y = 0; y < height; ++y) {
    const std::uint32_t* row = parts.data() + static_cast<std::size_t>(y) * w;
    std::int32_t x = 0;
    while (x < width) {
      const std::uint32_t part = row[x];
      std::int32_t end = x + 1;
      while (end < width && row[end] == part) ++end;
      if (part != 0) visit(y, x, end, part);
      x = end;
    }
  }
}

}  // namespace tessivar::core::grains
