/*
 * Trims the clickable columns and rows to the scan window, then tests their crossings until one
 * passes. Both overloads share that scan; the shorter one first builds lists naming every
 * coordinate.
 */
#include "core/seed_search.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace tessivar::core {
namespace {

// All three bytes must pass, so a single byte from 60 to 180 rules the pixel out for both kinds.
bool Passes(ColorWord c, SeedKind kind) {
  if (kind == SeedKind::kBackground) {
    return Hi(c) <= kSeedDarkLimit && Mid(c) <= kSeedDarkLimit && Lo(c) <= kSeedDarkLimit;
  }
  return Hi(c) >= kSeedBrightLimit && Mid(c) >= kSeedBrightLimit && Lo(c) >= kSeedBrightLimit;
}

// The clickable coordinates from the scan's start up to its end, `end` excluded.
std::span<const std::int32_t> ScannedPart(const std::vector<std::int32_t>& coordinates,
                                          std::int32_t end) {
  const auto first = std::lower_bound(coordinates.begin(), coordinates.end(), kSeedScanStart);
  // Searching from `first` keeps the range valid on small pictures: a width of 100 gives an `end`
  // of 92, and the span is empty rather than reversed.
  const auto last = std::lower_bound(first, coordinates.end(), end);
  return {first, last};
}

std::vector<std::int32_t> Sequence(std::int32_t length) {
  // A negative length has to become 0 before the cast, which would turn it into a huge size.
  std::vector<std::int32_t> coordinates(static_cast<std::size_t>(std::max(length, 0)));
  std::iota(coordinates.begin(), coordinates.end(), 0);
  return coordinates;
}

}  // namespace

ClickablePixels EveryPixelOf(const PictureCanvas& canvas) {
  return {Sequence(canvas.Width()), Sequence(canvas.Height())};
}

SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind,
                        const ClickablePixels& clickable) {
  const auto columns = ScannedPart(clickable.columns, canvas.Width() - kSeedScanEndMargin);
  const auto rows = ScannedPart(clickable.rows, canvas.Height() - kSeedScanEndMargin);
  for (const std::int32_t x : columns) {
    for (const std::int32_t y : rows) {
      if (Passes(canvas.Get(x, y), kind)) return {{x, y}, true};
    }
  }
  // The centre is neither tested nor looked up in the clickable lists, so callers need `found` to
  // tell it from a match.
  return {{canvas.Width() / 2, canvas.Height() / 2}, false};
}

SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind) {
  return FindSeedPixel(canvas, kind, EveryPixelOf(canvas));
}

}  // namespace tessivar::core
