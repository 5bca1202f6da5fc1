/*
 * Paints a noisy dark background, then lays ellipses over it one after another, blending each with
 * what is already there. A single random stream, shared by reference with the painter, feeds the
 * background, the shapes and the noise of the pixels. An added, dropped or moved draw therefore
 * changes whatever is drawn after it.
 */
#include "tests/support/synthetic_rice.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace tessivar::testing {
namespace {

// SplitMix64: tiny, fast and the same on every standard library, unlike <random>'s
// distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

struct Ellipse {
  double cx, cy, a, b, angle;
};

std::uint8_t ToByte(double v) {
  // The clamp must come before the cast, as converting a double outside the byte's range is
  // undefined. The fraction is cut off, not rounded.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

class Painter {
 public:
  Painter(core::PictureCanvas& canvas, Random& random) : canvas_(canvas), random_(random) {}

  // Blends `grey` with opacity `alpha` over every pixel inside the ellipse.
  void Fill(const Ellipse& e, double grey, double alpha) {
    // The longer half axis bounds the ellipse at any angle, so the box needs no trigonometry.
    const double reach = std::max(e.a, e.b) + 1;
    // Grains may hang over the border, so the box is cut to the picture; one wholly outside leaves
    // an empty range.
    const auto x0 = static_cast<std::int32_t>(std::max(0.0, std::floor(e.cx - reach)));
    const auto x1 = static_cast<std::int32_t>(std::min<double>(canvas_.Width(), e.cx + reach));
    const auto y0 = static_cast<std::int32_t>(std::max(0.0, std::floor(e.cy - reach)));
    const auto y1 = static_cast<std::int32_t>(std::min<double>(canvas_.Height(), e.cy + reach));
    const double c = std::cos(e.angle);
    const double s = std::sin(e.angle);
    for (std::int32_t y = y0; y < y1; ++y) {
      for (std::int32_t x = x0; x < x1; ++x) {
        const double dx = x - e.cx;
        const double dy = y - e.cy;
        // The offset turned into the ellipse's own axes and scaled by them, so that the outline
        // becomes the unit circle.
        const double u = (dx * c + dy * s) / e.a;
        const double v = (-dx * s + dy * c) / e.b;
        if (u * u + v * v <= 1.0) Blend(x, y, grey, alpha);
      }
    }
  }

 private:
  void Blend(std::int32_t x, std::int32_t y, double grey, double alpha) {
    const core::ColorWord old = canvas_.Get(x, y);
    // One draw serves all three components, so noise changes a pixel's brightness and adds no
    // colour.
    const double noise = random_.Between(-4, 4);
    const auto mix = [&](std::uint32_t byte) {
      // Grey 150 at opacity 0.8 over a background of 20, without noise: 20 * 0.2 + 150 * 0.8 =
      // 124.
      return ToByte(byte * (1 - alpha) + (grey + noise) * alpha);
    };
    canvas_.Set(x, y,
                core::MakeColorWord(mix(core::Lo(old)), mix(core::Mid(old)), mix(core::Hi(old))));
  }

  core::PictureCanvas& canvas_;
  Random& random_;
};

void PaintBackground(core::PictureCanvas& canvas, Random& random) {
  for (core::ColorWord& pixel : canvas.Pixels()) {
    // The remainder is 0 to 17, so v runs from 8 to 25.
    const auto v = static_cast<std::uint8_t>(8 + random.Next() % 18);
    pixel = core::MakeColorWord(v, v, static_cast<std::uint8_t>(v + 2));
  }
}

}  // namespace

core::PictureCanvas MakeSyntheticRice(const SyntheticRiceOptions& options) {
  auto made = core::PictureCanvas::Create(options.width, options.height);
  assert(made);
  core::PictureCanvas canvas = std::move(*made);
  Random random(options.seed);
  PaintBackground(canvas, random);

  const double scale = std::sqrt(static_cast<double>(options.width) * options.height);
  const double a = options.halfLength > 0 ? options.halfLength : std::max(3.0, scale / 28);
  const double b = a / 2.4;
  // The area to cover divided by one mean ellipse: at 1000 by 1000, a is 35.7 and b 14.9, which
  // gives 179 grains. Overlaps are not allowed for.
  const auto grains =
      static_cast<int>(0.3 * options.width * options.height / (std::numbers::pi * a * b));
  Painter painter(canvas, random);
  Ellipse previous{};
  for (int i = 0; i < grains; ++i) {
    // Values in braces are evaluated from left to right, so these five draws keep a fixed order.
    Ellipse grain{random.Between(0, options.width), random.Between(0, options.height),
                  a * random.Between(0.8, 1.2), b * random.Between(0.8, 1.2),
                  random.Between(0, std::numbers::pi)};
    if (i > 0 && random.Unit() < options.touchingShare) {
      // Put it beside the previous grain, along that grain's short axis.
      grain.angle = previous.angle;
      // (-sin, cos) points along the short axis. Taking 0.95 of the two half widths makes the
      // grains overlap a little: with 15 and 15 the centres are 28.5 apart.
      grain.cx = previous.cx - std::sin(previous.angle) * (previous.b + grain.b) * 0.95;
      grain.cy = previous.cy + std::cos(previous.angle) * (previous.b + grain.b) * 0.95;
    }
    painter.Fill(grain, random.Between(130, 175), random.Between(0.7, 0.85));
    if (random.Unit() < options.chalkyShare) {
      Ellipse core = grain;
      const double share = random.Between(0.3, 0.6);
      core.a *= share;
      core.b *= share;
      // Painted after its grain, and nearly opaque: even grey 225 with noise -4 adds 221 * 0.95,
      // about 210, to what shows through.
      painter.Fill(core, random.Between(225, 250), 0.95);
    }
    // Kept for touching grains too, so several in a row can form a chain longer than a pair.
    previous = grain;
  }
  return canvas;
}

}  // namespace tessivar::testing
