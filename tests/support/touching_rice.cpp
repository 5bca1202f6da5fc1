/*
 * Walks a grid of square cells and paints one grain or one touching pair in each, on a dark noisy
 * card. Against places a pair's second grain relative to the first, and the pair is then centred
 * before either is painted. GrainShape::Contains alone decides which pixels belong to a grain or
 * its core. All draws come from one random stream, so a change in their number or order alters the
 * rest of the picture.
 */
#include "tests/support/touching_rice.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace tessivar::testing {
namespace {

// SplitMix64, the same on every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  double Unit() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
  }
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

// A cell of the grid holds one grain or a pair within this many pixels a side.
constexpr std::int32_t kCell = 190;

GrainShape RandomGrain(Random& random, double cx, double cy) {
  GrainShape grain;
  grain.cx = cx;
  grain.cy = cy;
  grain.halfLength = random.Between(36, 42);
  // From 36 / 3.2 = 11.25 to 42 / 2.6, about 16.2 pixels.
  grain.halfWidth = grain.halfLength / random.Between(2.6, 3.2);
  grain.angle = random.Between(0, std::numbers::pi);
  grain.bend = random.Between(-0.12, 0.12);
  return grain;
}

// The second grain of a pair, against the first: side by side, end to end, or its tip
// against the first one's side with the axes 30 to 50 degrees apart.
GrainShape Against(Random& random, const GrainShape& first) {
  // Only the size and the bend of this draw last; each branch below sets the angle and the centre
  // anew.
  GrainShape second = RandomGrain(random, first.cx, first.cy);
  const double c = std::cos(first.angle);
  const double s = std::sin(first.angle);
  const double way = random.Unit();
  // 40 % of pairs lie side by side, 30 % end to end and 30 % tip to side.
  if (way < 0.4) {
    second.angle = first.angle + random.Between(-0.12, 0.12);
    // Just under the sum of the half widths, so the outlines meet without a gap: 14 and 14 give
    // 27.16 pixels.
    const double apart = 0.97 * (first.halfWidth + second.halfWidth);
    const double along = random.Between(-0.3, 0.3) * first.halfLength;
    second.cx = first.cx - s * apart + c * along;
    second.cy = first.cy + c * apart + s * along;
  } else if (way < 0.7) {
    second.angle = first.angle + random.Between(-0.3, 0.3);
    const double apart = 0.98 * (first.halfLength + second.halfLength);
    second.cx = first.cx + c * apart;
    second.cy = first.cy + s * apart;
  } else {
    second.angle = first.angle + random.Between(0.5, 0.9);
    const double along = random.Between(-0.3, 0.3) * first.halfLength;
    const double reach = 0.97 * second.halfLength;
    // Start on the first grain's axis, step out to its side, then go along the second's axis to
    // its centre. As reach is 0.97 of the half length, the tip sinks slightly into the first
    // grain.
    second.cx = first.cx + c * along - s * first.halfWidth + std::cos(second.angle) * reach;
    second.cy = first.cy + s * along + c * first.halfWidth + std::sin(second.angle) * reach;
  }
  return second;
}

std::uint8_t ToByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

void Paint(core::PictureCanvas& canvas, Random& random, const GrainShape& grain, bool chalky) {
  // No point of these slightly bent grains lies farther from the centre, whatever the angle.
  const double reach = grain.halfLength + grain.halfWidth;
  const double body = random.Between(130, 160);
  GrainShape core = grain;
  core.halfLength *= 0.45;
  core.halfWidth *= 0.5;
  const auto x0 = static_cast<std::int32_t>(std::max(0.0, grain.cx - reach));
  const auto y0 = static_cast<std::int32_t>(std::max(0.0, grain.cy - reach));
  const auto x1 = static_cast<std::int32_t>(std::min<double>(canvas.Width(), grain.cx + reach));
  const auto y1 = static_cast<std::int32_t>(std::min<double>(canvas.Height(), grain.cy + reach));
  for (std::int32_t y = y0; y < y1; ++y) {
    for (std::int32_t x = x0; x < x1; ++x) {
      if (!grain.Contains(x, y)) continue;
      // The body's grey is drawn once for the grain, the noise anew for each pixel inside it, so a
      // larger grain uses up more of the random stream.
      const double grey = (chalky && core.Contains(x, y) ? 235.0 : body) + random.Between(-5, 5);
      // Set replaces the pixel, so where two grains overlap the one painted later shows.
      canvas.Set(x, y, core::MakeColorWord(ToByte(grey + 3), ToByte(grey + 2), ToByte(grey)));
    }
  }
}

}  // namespace

bool GrainShape::Contains(double x, double y) const {
  const double dx = x - cx;
  const double dy = y - cy;
  const double u = dx * std::cos(angle) + dy * std::sin(angle);
  const double v = -dx * std::sin(angle) + dy * std::cos(angle);
  const double t = u / halfLength;
  // t runs from -1 to 1 along the axis. A kept of 1 puts the cut at the far tip; 0.5 puts it at t
  // = 0, so only the half with t up to 0 stays.
  if (std::abs(t) >= 1.0 || t > 2.0 * kept - 1.0) return false;
  // The bend shifts the axis most at the middle and not at all at the tips.
  const double across = v - bend * halfWidth * (1.0 - t * t);
  // Halfway to a tip the factor is sqrt(1 - 0.125) = 0.935, so a half width of 14 is still 13.1
  // there.
  return std::abs(across) < halfWidth * std::sqrt(1.0 - std::pow(std::abs(t), 3.0));
}

core::PictureCanvas MakeTouchingRice(const TouchingRiceOptions& options) {
  auto made = core::PictureCanvas::Create(options.width, options.height);
  assert(made);
  core::PictureCanvas canvas = std::move(*made);
  Random random(options.seed);
  for (core::ColorWord& pixel : canvas.Pixels()) {
    const auto v = static_cast<std::uint8_t>(10 + random.Unit() * 14);
    pixel = core::MakeColorWord(v, v, static_cast<std::uint8_t>(v + 2));
  }
  // A cell holds a pair with the chance that makes `touchingShare` of the grains touch.
  const double share = std::clamp(options.touchingShare, 0.0, 1.0);
  // With pair chance p a cell holds 1 + p grains on average, 2p of them in pairs; solving 2p / (1
  // + p) = share gives this. A share of 0.2 needs p = 0.111.
  const double pairChance = share / (2.0 - share);
  // Only whole cells are used: 1200 by 900 gives 6 columns and 4 rows, and the strips left over
  // stay bare card.
  for (std::int32_t top = 0; top + kCell <= options.height; top += kCell) {
    for (std::int32_t left = 0; left + kCell <= options.width; left += kCell) {
      const double cx = left + kCell / 2.0 + random.Between(-8, 8);
      const double cy = top + kCell / 2.0 + random.Between(-8, 8);
      GrainShape first = RandomGrain(random, cx, cy);
      if (random.Unit() >= pairChance) {
        Paint(canvas, random, first, random.Unit() < 0.33);
        continue;
      }
      // The pair's middle at the cell's middle, so it stays inside the cell.
      GrainShape second = Against(random, first);
      // Both grains move by half the difference: centres at 95 and 123 shift by -14 to 81 and 109,
      // whose middle is 95 again.
      const double shiftX = (first.cx - second.cx) / 2.0;
      const double shiftY = (first.cy - second.cy) / 2.0;
      for (GrainShape* grain : {&first, &second}) {
        grain->cx += shiftX;
        grain->cy += shiftY;
        Paint(canvas, random, *grain, random.Unit() < 0.33);
      }
    }
  }
  return canvas;
}

}  // namespace tessivar::testing
