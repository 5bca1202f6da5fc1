/*
 * Builds a byte mask, 1 inside and 0 outside, of one object over its box. Without labels, the box
 * is classified again into runs of grain pixels, and a flood fill over whole runs spreads from the
 * one that holds the object's first pixel. With labels, each pixel of the box is just compared
 * with the object's number.
 */
#include "core/grains/object_mask.h"

#include <algorithm>
#include <vector>

namespace tessivar::core::grains {
namespace {

struct BoxRun {
  std::int32_t y;  // in the box
  std::int32_t start;
  std::int32_t end;
};

// The runs of grain pixels of every row of the box, row by row, and where each row's
// runs begin (rowStart[y] to rowStart[y + 1]).
struct BoxRuns {
  std::vector<BoxRun> runs;
  std::vector<std::size_t> rowStart;
};

// Only the box's columns are classified, so run columns count from the box's left edge. A row
// without runs has equal entries in rowStart, which makes its range empty.
BoxRuns GrainRuns(PixelView picture, const RowClassifier& classifier, const ObjectBox& box) {
  const std::int32_t w = box.right - box.left;
  BoxRuns found;
  std::vector<std::uint8_t> flags(RowWords(w) * kRowBitsPerWord);
  std::vector<std::uint32_t> bits(RowWords(w));
  for (std::int32_t y = box.top; y < box.bottom; ++y) {
    found.rowStart.push_back(found.runs.size());
    const std::size_t start =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
        static_cast<std::size_t>(box.left);
    classifier.GrainBits(picture.pixels.subspan(start, static_cast<std::size_t>(w)), flags, bits);
    ForEachRun(std::span<const std::uint32_t>(bits), [&](RowRun run) {
      // A run is cut at the box's width, since anything past it would be filled into the next row
      // of the mask.
      found.runs.push_back({y - box.top, run.start, std::min(run.end, w)});
    });
  }
  // The closing entry gives the last row an end, so rowStart[y + 1] can be read for every row.
  found.rowStart.push_back(found.runs.size());
  return found;
}

}  // namespace

// The object is the set of runs 8-connected to the run of its first pixel: runs of
// neighbouring rows touch where one reaches a column next to or under the other.
ObjectMask MaskOf(PixelView picture, const RowClassifier& classifier, const GrainObject& object) {
  ObjectMask mask{object.box, {}};
  const auto w = static_cast<std::size_t>(mask.Width());
  mask.inside.assign(w * static_cast<std::size_t>(mask.Height()), 0);
  const BoxRuns found = GrainRuns(picture, classifier, object.box);
  std::vector<std::uint8_t> taken(found.runs.size(), 0);
  std::vector<std::size_t> pending;
  const std::int32_t firstX = object.x - object.box.left;
  // The first pixel in raster order lies in the object's top row, which is row 0 of the box. With
  // x 14 and the box starting at 10, the run sought holds column 4.
  for (std::size_t i = found.rowStart[0]; i < found.rowStart[1]; ++i) {
    if (found.runs[i].start <= firstX && firstX < found.runs[i].end) {
      taken[i] = 1;
      pending.push_back(i);
    }
  }
  while (!pending.empty()) {
    const BoxRun run = found.runs[pending.back()];
    pending.pop_back();
    std::fill_n(
        mask.inside.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(run.y) * w +
                                                          static_cast<std::size_t>(run.start)),
        run.end - run.start, std::uint8_t{1});
    for (const std::int32_t y : {run.y - 1, run.y + 1}) {
      if (y < 0 || y >= mask.Height()) continue;
      const auto row = static_cast<std::size_t>(y);
      for (std::size_t k = found.rowStart[row]; k < found.rowStart[row + 1]; ++k) {
        const BoxRun& other = found.runs[k];
        // Ends are exclusive, so equality still means touching at a corner: a run 2 to 5 has its
        // last pixel at 4, diagonal to the first pixel of a run 5 to 8.
        if (taken[k] || other.end < run.start || other.start > run.end) continue;
        // Marked when queued, not when filled, so a run reached from several neighbours is queued
        // once.
        taken[k] = 1;
        pending.push_back(k);
      }
    }
  }
  return mask;
}

// The labels must still carry the number the object has now. Every byte of the mask is written
// below, so it needs no clearing first.
ObjectMask MaskFromLabels(std::span<const std::uint32_t> labels, std::int32_t width,
                          const GrainObject& object) {
  ObjectMask mask{object.box, {}};
  const auto w = static_cast<std::size_t>(mask.Width());
  mask.inside.resize(w * static_cast<std::size_t>(mask.Height()));
  const auto number = static_cast<std::uint32_t>(object.number);
  for (std::int32_t y = object.box.top; y < object.box.bottom; ++y) {
    const std::uint32_t* row = labels.data() +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(object.box.left);
    std::uint8_t* out = mask.inside.data() + static_cast<std::size_t>(y - object.box.top) * w;
    for (std::size_t x = 0; x < w; ++x) out[x] = row[x] == number;
  }
  return mask;
}

}  // namespace tessivar::core::grains
