// Where to put the mouse pointer before a pick: the first likely background or chalk
// pixel of the canvas, or the centre of the picture.
#pragma once

#include <cstdint>

#include "core/picture_canvas.h"

namespace tessivar::core {

enum class SeedKind { kBackground, kChalk };

// Every byte at most this to pass the background test.
inline constexpr std::uint32_t kSeedDarkLimit = 59;
// Every byte at least this to pass the chalk test.
inline constexpr std::uint32_t kSeedBrightLimit = 181;
// The scan starts at (kSeedScanStart, kSeedScanStart) ...
inline constexpr std::int32_t kSeedScanStart = 100;
// ... and stops this far from the right and bottom edges.
inline constexpr std::int32_t kSeedScanEndMargin = 8;

struct PicturePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

struct SeedPixel {
  PicturePoint point;
  // False when no pixel passed and `point` is the centre of the picture.
  bool found = false;

  friend bool operator==(const SeedPixel&, const SeedPixel&) = default;
};

// Scans x from 100 (outer) and y from 100 (inner), both up to 8 pixels short of the far
// edges, and returns the first pixel of the wanted kind in picture coordinates, or the
// centre (W / 2, H / 2). The canvas is read as displayed, marks included.
SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind);

}  // namespace tessivar::core
