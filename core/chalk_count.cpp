#include "core/chalk_count.h"

#include <cstdlib>

#include "core/pixel_classes.h"

namespace tessivar::core {
namespace {

// Branch-free forms of the two classifiers, so the row loop vectorises. They agree with
// IsGrainColor and IsChalkColor for the byte components the settings hold; other
// values take the general path below.
struct RowCounter {
  std::int32_t bgHi, bgMid, bgLo, tolerance;
  std::uint32_t chHi, chMid, chLo;

  void Count(const ColorWord* row, std::int32_t count, std::int64_t& grain,
             std::int64_t& chalk) const {
    std::int32_t rowGrain = 0;
    std::int32_t rowChalk = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      const ColorWord c = row[i];
      const auto hi = static_cast<std::int32_t>(Hi(c));
      const auto mid = static_cast<std::int32_t>(Mid(c));
      const auto lo = static_cast<std::int32_t>(Lo(c));
      rowGrain += static_cast<std::int32_t>((std::abs(hi - bgHi) > tolerance) |
                                            (std::abs(mid - bgMid) > tolerance) |
                                            (std::abs(lo - bgLo) > tolerance));
      rowChalk += static_cast<std::int32_t>((Hi(c) >= chHi) & (Mid(c) >= chMid) &
                                            (Lo(c) >= chLo));
    }
    grain += rowGrain;
    chalk += rowChalk;
  }
};

bool IsByte(std::int32_t v) { return v >= 0 && v <= 255; }

}  // namespace

std::optional<ChalkCount> CountChalk(const AnalysisState& state, const PictureCanvas& canvas) {
  const PictureRect interior = canvas.Interior();
  ChalkCount count;
  if (!interior.Empty()) {
    const BackgroundSetting& bg = state.background;
    const ChalkSetting& ch = state.chalk;
    // Both counts are sums, so visiting the interior row by row gives the same totals
    // as the column order of the rule, with far better use of the cache.
    if (IsByte(bg.hi) && IsByte(bg.mid) && IsByte(bg.lo) && IsByte(state.tolerance)) {
      const RowCounter counter{bg.hi,
                               bg.mid,
                               bg.lo,
                               state.tolerance,
                               static_cast<std::uint32_t>(ch.hi),
                               static_cast<std::uint32_t>(ch.mid),
                               static_cast<std::uint32_t>(ch.lo)};
      const ColorWord* pixels = canvas.Pixels().data();
      for (std::int32_t y = interior.top; y < interior.bottom; ++y) {
        counter.Count(pixels + canvas.Index(interior.left, y), interior.right - interior.left,
                      count.grainPixels, count.chalkPixels);
      }
    } else {
      for (std::int32_t x = interior.left; x < interior.right; ++x) {
        for (std::int32_t y = interior.top; y < interior.bottom; ++y) {
          count.grainPixels += IsGrainPixel(state, canvas, x, y);
          count.chalkPixels += IsChalkPixel(state, canvas, x, y);
        }
      }
    }
  }
  if (count.grainPixels == 0) return std::nullopt;
  return count;
}

}  // namespace tessivar::core
