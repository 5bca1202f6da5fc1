#include "core/seed_search.h"

namespace tessivar::core {
namespace {

bool Passes(ColorWord c, SeedKind kind) {
  if (kind == SeedKind::kBackground) {
    return Hi(c) <= kSeedDarkLimit && Mid(c) <= kSeedDarkLimit && Lo(c) <= kSeedDarkLimit;
  }
  return Hi(c) >= kSeedBrightLimit && Mid(c) >= kSeedBrightLimit && Lo(c) >= kSeedBrightLimit;
}

}  // namespace

SeedPixel FindSeedPixel(const PictureCanvas& canvas, SeedKind kind) {
  const std::int32_t right = canvas.Width() - kSeedScanEndMargin;
  const std::int32_t bottom = canvas.Height() - kSeedScanEndMargin;
  for (std::int32_t x = kSeedScanStart; x < right; ++x) {
    for (std::int32_t y = kSeedScanStart; y < bottom; ++y) {
      if (Passes(canvas.Get(x, y), kind)) return {{x, y}, true};
    }
  }
  return {{canvas.Width() / 2, canvas.Height() / 2}, false};
}

}  // namespace tessivar::core
