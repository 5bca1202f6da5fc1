#include "core/chalk_count.h"

#include <atomic>
#include <cstdlib>

#include "core/pixel_classes.h"
#include "core/vector_clones.h"

namespace tessivar::core {
namespace {

// Branch-free forms of the two classifiers, so the row loop vectorises. For byte
// components and a byte tolerance, |v - c| > t is the same as (unsigned)(v - c + t) > 2t.
// They agree with IsGrainColor and IsChalkColor there; other values take the general
// path below.
struct RowCounter {
  std::uint32_t bgHi, bgMid, bgLo, tolerance;
  std::uint32_t chHi, chMid, chLo;
};

// Built for AVX2 as well where the processor has it; the loop is the same.
TESSIVAR_VECTOR_CLONES void CountRow(const RowCounter& k, const ColorWord* row, std::int32_t count,
                                     std::int64_t& grain, std::int64_t& chalk) {
  std::uint32_t rowGrain = 0;
  std::uint32_t rowChalk = 0;
  const std::uint32_t span = 2 * k.tolerance;
  for (std::int32_t i = 0; i < count; ++i) {
    const ColorWord c = row[i];
    const std::uint32_t hi = Hi(c);
    const std::uint32_t mid = Mid(c);
    const std::uint32_t lo = Lo(c);
    rowGrain += static_cast<std::uint32_t>((hi - k.bgHi + k.tolerance > span) |
                                           (mid - k.bgMid + k.tolerance > span) |
                                           (lo - k.bgLo + k.tolerance > span));
    rowChalk += static_cast<std::uint32_t>((hi >= k.chHi) & (mid >= k.chMid) & (lo >= k.chLo));
  }
  grain += rowGrain;
  chalk += rowChalk;
}

bool IsByte(std::int32_t v) {
  return v >= 0 && v <= 255;
}

// Rows of the interior a band takes at least: a band's sums are worth more than
// handing it to another thread.
constexpr std::int32_t kMinBandRows = 32;

// The interior row by row, band by band; integer sums come out the same whatever order
// the bands add theirs in.
ChalkCount CountRows(const RowCounter& counter, const PictureCanvas& canvas,
                     const PictureRect& interior, BandRunner* runner) {
  std::atomic<std::int64_t> grain = 0;
  std::atomic<std::int64_t> chalk = 0;
  const ColorWord* pixels = canvas.Pixels().data();
  ForEachBand(runner, interior.bottom - interior.top, kMinBandRows, [&](RowRange range) {
    ChalkCount sum;
    for (std::int32_t y = interior.top + range.begin; y < interior.top + range.end; ++y) {
      CountRow(counter, pixels + canvas.Index(interior.left, y), interior.right - interior.left,
               sum.grainPixels, sum.chalkPixels);
    }
    grain += sum.grainPixels;
    chalk += sum.chalkPixels;
  });
  return {grain, chalk};
}

}  // namespace

std::optional<ChalkCount> CountChalk(const AnalysisState& state, const PictureCanvas& canvas,
                                     BandRunner* bands) {
  const PictureRect interior = canvas.Interior();
  ChalkCount count;
  if (!interior.Empty()) {
    const BackgroundSetting& bg = state.background;
    const ChalkSetting& ch = state.chalk;
    // Both counts are sums, so visiting the interior row by row, in bands in any order,
    // gives the same totals as the column order of the rule, with far better use of the
    // cache.
    if (IsByte(bg.hi) && IsByte(bg.mid) && IsByte(bg.lo) && IsByte(state.tolerance)) {
      const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
      const RowCounter counter{u(bg.hi), u(bg.mid), u(bg.lo), u(state.tolerance),
                               u(ch.hi), u(ch.mid), u(ch.lo)};
      count = CountRows(counter, canvas, interior, bands);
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
