// Where to put the mouse pointer before a pick: the first likely background or chalk
// pixel of the canvas, or the centre of the picture.
#pragma once

#include <cstdint>
#include <vector>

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

// The pixels a click can take, as the columns and the rows it can take (each ascending):
// zoomed out, a screen pixel stands for a block of picture pixels and takes only the one
// under its centre, so most pixels cannot be clicked at all.
struct ClickablePixels {
  std::vector<std::int32_t> columns;
  std::vector<std::int32_t> rows;
};

// Every pixel of `canvas`, as at 1:1.
ClickablePixels EveryPixelOf(const PictureCanvas& canvas);

// Scans x from 100 (outer) and y from 100 (inner), both up to 8 pixels short of the far
// edges, and returns the first pixel of the wanted kind in picture coordinates, or the
// centre (W / 2, H / 2). The canvas is read as displayed, marks included.
SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind);

// The same scan over the clickable pixels alone, so that a click where the pointer is put
// takes a pixel that passes the test; with every pixel clickable it is the scan above.
SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind,
                        const ClickablePixels& clickable);

}  // namespace tessivar::core
