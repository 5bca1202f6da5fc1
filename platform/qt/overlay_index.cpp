/*
 * Finds the objects near a rectangle of the picture through a grid of square cells whose side is a
 * power of two. Build sizes the grid and packs the cells' lists into one array, with a second
 * array marking where each list starts. ObjectsIn visits the cells under the rectangle, tests each
 * listed box exactly and reports an object once. Both turn boxes into cells through CellsOf, so
 * they agree on where an object is listed.
 */
#include "platform/qt/overlay_index.h"

#include <algorithm>
#include <cmath>

namespace tessivar::platform::qt {
namespace {

// About this many objects a cell where they are spread evenly: few to look at around a
// small part, few cells to visit for a large one.
constexpr double kObjectsPerCell = 16.0;
constexpr int kSmallestCellShift = 4;
constexpr int kLargestCellShift = 10;

// Gives the cell side as a power of two, rounded up. For 16384 objects on 4096 x 4096 the side is
// sqrt(16777216 * 16 / 16384) = 128, so the shift is 7. The limits keep sides between 16 and 1024
// pixels.
int CellShiftFor(std::size_t objects, int width, int height) {
  const double area = static_cast<double>(width) * height;
  const double cell =
      std::sqrt(area * kObjectsPerCell / static_cast<double>(std::max<std::size_t>(objects, 1)));
  const int shift = static_cast<int>(std::ceil(std::log2(std::max(cell, 1.0))));
  return std::clamp(shift, kSmallestCellShift, kLargestCellShift);
}

}  // namespace

OverlayIndex::Cells OverlayIndex::CellsOf(const core::ObjectBox& box) const {
  const auto cell = [this](int coordinate, int count) {
    return std::clamp(coordinate >> cellShift_, 0, count - 1);
  };
  // Right and bottom are exclusive in a box, hence the - 1: with shift 7, a right edge of 256 ends
  // in cell 1, not 2. Coordinates off the picture are clamped to the edge cells.
  return {cell(box.left, columns_), cell(box.top, rows_), cell(box.right - 1, columns_),
          cell(box.bottom - 1, rows_)};
}

void OverlayIndex::Build(const GrainResults& results, int width, int height) {
  // results_ stays null until both lists are complete, so if an allocation throws, ObjectsIn finds
  // nothing rather than reading half an index.
  Clear();
  const std::size_t count = results.ObjectCount();
  cellShift_ = CellShiftFor(count, width, height);
  // Rounded up so a partial cell covers the rest: width 1000 with shift 7 gives 8 columns. At
  // least one keeps the clamp in CellsOf valid.
  columns_ = std::max(1, (width + (1 << cellShift_) - 1) >> cellShift_);
  rows_ = std::max(1, (height + (1 << cellShift_) - 1) >> cellShift_);
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // Counted first, then filled, so each list takes exactly its room.
  std::vector<std::uint32_t> starts(cells + 1, 0);
  const auto forEachCell = [this, &results](std::size_t object, auto&& act) {
    const Cells c = CellsOf(results.MarkOf(object).box);
    for (int y = c.top; y <= c.bottom; ++y) {
      for (int x = c.left; x <= c.right; ++x) {
        act(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(x));
      }
    }
  };
  for (std::size_t object = 0; object < count; ++object) {
    // Counts go one slot ahead, so the running sum turns them into starts: counts 2, 0, 3 become
    // {0, 2, 2, 5}.
    forEachCell(object, [&starts](std::size_t cell) { ++starts[cell + 1]; });
  }
  for (std::size_t cell = 0; cell < cells; ++cell) starts[cell + 1] += starts[cell];
  std::vector<std::uint32_t> objects(starts[cells]);
  // The next free slot of each cell; a copy, because starts must keep the beginnings.
  std::vector<std::uint32_t> filled(starts.begin(), starts.end() - 1);
  for (std::size_t object = 0; object < count; ++object) {
    forEachCell(object, [&](std::size_t cell) {
      objects[filled[cell]++] = static_cast<std::uint32_t>(object);
    });
  }
  starts_ = std::move(starts);
  objects_ = std::move(objects);
  results_ = &results;
}

void OverlayIndex::Clear() {
  results_ = nullptr;
  std::vector<std::uint32_t>().swap(starts_);
  std::vector<std::uint32_t>().swap(objects_);
}

std::vector<std::uint32_t> OverlayIndex::ObjectsIn(const core::ObjectBox& part) const {
  std::vector<std::uint32_t> found;
  if (results_ == nullptr || part.left >= part.right || part.top >= part.bottom) return found;
  const Cells range = CellsOf(part);
  for (int y = range.top; y <= range.bottom; ++y) {
    for (int x = range.left; x <= range.right; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                               static_cast<std::size_t>(x);
      for (std::uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
        const std::uint32_t object = objects_[i];
        const core::ObjectBox box = results_->MarkOf(object).box;
        // Sharing a cell does not mean overlapping, and boxes that only touch the part's edge are
        // left out.
        if (box.right <= part.left || box.left >= part.right || box.bottom <= part.top ||
            box.top >= part.bottom) {
          continue;
        }
        // An object in several cells is taken in the first of them the range holds.
        const Cells own = CellsOf(box);
        // Needs no record of objects already found: one in columns 2 to 4, with a range from 3 to
        // 6, is taken at column 3 only.
        if (std::max(own.left, range.left) == x && std::max(own.top, range.top) == y) {
          found.push_back(object);
        }
      }
    }
  }
  return found;
}

}  // namespace tessivar::platform::qt
