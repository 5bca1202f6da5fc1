// The two ways of running an outline pass over the canvas interior. The sequential scan
// follows the rule literally, reading the canvas at every test, so marks drawn earlier
// in the pass are seen by later tests. The strip scan gives the same marks in the same
// order much faster, but only when the mark colour belongs to its own class: then every
// mark lands on a pixel of the class and leaves it there, so no test can change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/band_runner.h"
#include "core/color_settings.h"
#include "core/mark_list.h"
#include "core/picture_canvas.h"
#include "core/pixel_classes.h"

namespace tessivar::core {

struct [[nodiscard]] PassOutcome {
  // Marks drawn without a node because none could be allocated.
  std::size_t failedMarks = 0;
};

// The grain classifier with its parameters bound.
struct GrainClass {
  BackgroundSetting background;
  std::int32_t tolerance = kTolerance;

  bool operator()(ColorWord c) const { return IsGrainColor(c, background, tolerance); }

  // Whether Flag may stand in for the classifier: components and tolerance are bytes.
  bool HasByteParameters() const {
    const auto isByte = [](std::int32_t v) { return v >= 0 && v <= 255; };
    return isByte(background.hi) && isByte(background.mid) && isByte(background.lo) &&
           isByte(tolerance);
  }
  // Branch-free form for vector loops: |v - c| > t is (unsigned)(v - c + t) > 2t.
  std::uint8_t Flag(ColorWord c) const {
    const auto t = static_cast<std::uint32_t>(tolerance);
    const auto far = [t](std::uint32_t byte, std::int32_t component) {
      return byte - static_cast<std::uint32_t>(component) + t > 2 * t;
    };
    return static_cast<std::uint8_t>(far(Hi(c), background.hi) | far(Mid(c), background.mid) |
                                     far(Lo(c), background.lo));
  }
};

// The chalk classifier with its parameters bound.
struct ChalkClass {
  ChalkSetting chalk;

  bool operator()(ColorWord c) const { return IsChalkColor(c, chalk); }

  bool HasByteParameters() const { return true; }
  // Branch-free form for vector loops; the same for every threshold.
  std::uint8_t Flag(ColorWord c) const {
    const auto reaches = [](std::uint32_t byte, std::int32_t threshold) {
      return byte >= static_cast<std::uint32_t>(threshold);
    };
    return static_cast<std::uint8_t>(reaches(Hi(c), chalk.hi) & reaches(Mid(c), chalk.mid) &
                                     reaches(Lo(c), chalk.lo));
  }
};

// One ordered neighbour pair of the outline rule: if A is outside the class and B
// inside, B is marked.
struct NeighbourPair {
  std::int32_t ax, ay, bx, by;
};

// The eight pairs in the order they are tested.
inline constexpr NeighbourPair kNeighbourPairs[8] = {
    {+1, 0, -1, 0},   {-1, 0, +1, 0},   {0, +1, 0, -1},   {0, -1, 0, +1},
    {+1, -1, -1, +1}, {-1, +1, +1, -1}, {-1, -1, +1, +1}, {+1, +1, -1, -1},
};

// The literal rule: x outer, y inner, every test a fresh read of the canvas.
template <class PixelClass>
PassOutcome SequentialOutline(PictureCanvas& canvas, MarkList& list, const PixelClass& inClass,
                              ColorWord markColor) {
  PassOutcome outcome;
  const PictureRect interior = canvas.Interior();
  const auto in = [&](std::int32_t x, std::int32_t y) { return inClass(canvas.Get(x, y)); };
  const auto markOne = [&](std::int32_t x, std::int32_t y) {
    if (Mark(list, canvas, x, y, markColor) == MarkOutcome::kAllocationFailed) {
      ++outcome.failedMarks;
    }
  };
  for (std::int32_t x = interior.left; x < interior.right; ++x) {
    for (std::int32_t y = interior.top; y < interior.bottom; ++y) {
      if (!in(x, y)) continue;
      bool fired = false;
      for (const NeighbourPair& pair : kNeighbourPairs) {
        if (!in(x + pair.ax, y + pair.ay) && in(x + pair.bx, y + pair.by)) {
          markOne(x + pair.bx, y + pair.by);
          fired = true;
        }
      }
      if (fired) markOne(x, y);
    }
  }
  return outcome;
}

// How the strip scan visits a strip's firing pixels in column order: sorted into
// per-column buckets (the fast way, with a few bytes per firing pixel), or by testing
// every row again for every column (no memory at all; also where buckets cannot be had).
enum class StripVisit { kBuckets, kRescan };

// Same marks, same order, same saved colours as SequentialOutline, provided
// inClass(markColor) and inClass.HasByteParameters() hold and the list starts empty. Works on
// vertical strips of 62 columns whose class bits (with one column of halo on each side) fit in one
// 64-bit word per row. Nothing, and the canvas untouched, when its working memory (a few words per
// row) cannot be had. With `bands`, the rows are classified in bands on the threads it lends;
// the marks are made in their order on the calling thread alone.
std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const GrainClass& inClass, ColorWord markColor,
                                        StripVisit visit = StripVisit::kBuckets,
                                        BandRunner* bands = nullptr);
std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const ChalkClass& inClass, ColorWord markColor,
                                        StripVisit visit = StripVisit::kBuckets,
                                        BandRunner* bands = nullptr);

}  // namespace tessivar::core
