/*
 * Measures all parts of a split object in two passes over the same pixel runs. The first gathers
 * area, box, first pixel and moments; the second projects the runs on the axes those moments give,
 * so it cannot start until every run has been merged.
 */
#include "core/grains/part_shapes.h"

#include <algorithm>

#include "core/grains/object_moments.h"

namespace tessivar::core::grains {

std::vector<PartShape> MeasureParts(std::span<const std::uint32_t> parts, std::int32_t width,
                                    std::int32_t count) {
  const auto n = static_cast<std::size_t>(count);
  std::vector<PartShape> shapes(n);
  std::vector<ObjectMoments> moments(n);
  ForEachPartRun(parts, width,
                 [&](std::int32_t y, std::int32_t start, std::int32_t end, std::uint32_t part) {
                   PartShape& shape = shapes[part - 1];
                   // Zero area marks a part not met before. Runs arrive top row first and left to
                   // right, so this one holds the part's first pixel and fixes the box's top for
                   // good.
                   if (shape.area == 0) {
                     shape.firstX = start;
                     shape.firstY = y;
                     shape.box = {start, y, end, y + 1};
                   }
                   shape.area += end - start;
                   shape.box.left = std::min(shape.box.left, start);
                   shape.box.right = std::max(shape.box.right, end);
                   // Rows only ascend, so the latest run is also the lowest and no maximum is
                   // needed.
                   shape.box.bottom = y + 1;
                   moments[part - 1].Merge(ObjectMoments::OfRun(start, end, y));
                 });
  std::vector<PrincipalAxis> axes(n);
  for (std::size_t i = 0; i < n; ++i) axes[i] = moments[i].Axis();
  std::vector<AxisExtent> extents(n);
  ForEachPartRun(parts, width,
                 [&](std::int32_t y, std::int32_t start, std::int32_t end, std::uint32_t part) {
                   extents[part - 1].AddRun(axes[part - 1], start, end, y);
                 });
  for (std::size_t i = 0; i < n; ++i) {
    shapes[i].length = extents[i].Length();
    shapes[i].width = extents[i].Width();
  }
  return shapes;
}

}  // namespace tessivar::core::grains
