/*
 * Rewrites object numbers in place in the label buffer, one object's box at a time. An object left
 * whole gets a single new number; a split one gets its number pixel by pixel from its part map,
 * which covers the box row by row.
 */
#include "core/grains/label_renumbering.h"

#include <cassert>

namespace tessivar::core::grains {

void RenumberLabels(std::span<std::uint32_t> labels, std::int32_t width,
                    std::span<const Renumbered> objects) {
  // Say object 1 becomes 1 and 2, and object 2 becomes 3. Last first, the old 2s are 3s before new
  // 2s appear; first to last, new 2s inside object 2's box would turn into 3s.
  for (std::size_t i = objects.size(); i-- > 0;) {
    const Renumbered& object = objects[i];
    const auto old = static_cast<std::uint32_t>(i + 1);
    assert(object.parts != nullptr || object.number >= old);
    if (object.parts == nullptr && object.number == old) continue;
    const ObjectBox& box = object.box;
    const auto boxWidth = static_cast<std::size_t>(box.right - box.left);
    for (std::int32_t y = box.top; y < box.bottom; ++y) {
      std::uint32_t* row = labels.data() +
                           static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(box.left);
      if (object.parts == nullptr) {
        // Chosen, not branched on, so the loop vectorises.
        for (std::size_t x = 0; x < boxWidth; ++x) row[x] = row[x] == old ? object.number : row[x];
        continue;
      }
      const std::uint32_t* parts =
          object.parts->part.data() + static_cast<std::size_t>(y - box.top) * boxWidth;
      for (std::size_t x = 0; x < boxWidth; ++x) {
        if (row[x] != old) continue;
        // Every pixel of a split object lies in one of its parts.
        assert(parts[x] != 0);
        row[x] = object.partNumbers[parts[x] - 1];
      }
    }
  }
}

}  // namespace tessivar::core::grains
