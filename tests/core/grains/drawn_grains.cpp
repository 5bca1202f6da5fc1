/*
 * Builds masks of touching grains whose right split is known, and scores a split against them.
 * Shapes are placed directly or slid together until they meet, then rasterised into a mask and a
 * truth list that share one box and row order. Parts and truth are compared index by index, so
 * both must cover the same box.
 */
#include "tests/core/grains/drawn_grains.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessivar::core::grains::testing {

using tessivar::testing::GrainShape;

DrawnMask DrawGrains(std::span<const GrainShape> grains) {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const GrainShape& g : grains) {
    // The reach does not depend on the angle: a grain of half length 40 and half width 14 gets 54
    // pixels each way, however it is turned.
    const double reach = g.halfLength + g.halfWidth;
    left = std::min(left, g.cx - reach);
    top = std::min(top, g.cy - reach);
    right = std::max(right, g.cx + reach);
    bottom = std::max(bottom, g.cy + reach);
  }
  const auto x0 = static_cast<std::int32_t>(std::floor(left));
  const auto y0 = static_cast<std::int32_t>(std::floor(top));
  const auto x1 = static_cast<std::int32_t>(std::ceil(right));
  const auto y1 = static_cast<std::int32_t>(std::ceil(bottom));
  // Drawn over the whole reach first, then cut to the pixels drawn.
  ObjectBox box{x1, y1, x0, y0};
  std::vector<std::uint32_t> wide(static_cast<std::size_t>((x1 - x0) * (y1 - y0)), 0);
  for (std::int32_t y = y0; y < y1; ++y) {
    for (std::int32_t x = x0; x < x1; ++x) {
      // There is no break after a hit, so a later grain overwrites an earlier one. Labels are i +
      // 1 to keep 0 for the background.
      for (std::size_t i = 0; i < grains.size(); ++i) {
        if (!grains[i].Contains(x, y)) continue;
        wide[static_cast<std::size_t>((y - y0) * (x1 - x0) + (x - x0))] =
            static_cast<std::uint32_t>(i + 1);
        // The box starts inverted, so the first pixel drawn sets all four sides; right and bottom
        // lie one past the last pixel.
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
  }
  DrawnMask drawn{{box, {}}, {}};
  for (std::int32_t y = box.top; y < box.bottom; ++y) {
    for (std::int32_t x = box.left; x < box.right; ++x) {
      // The index keeps the origin and row length of the wide buffer, not those of the cut box.
      const std::uint32_t grain = wide[static_cast<std::size_t>((y - y0) * (x1 - x0) + (x - x0))];
      drawn.truth.push_back(grain);
      drawn.mask.inside.push_back(grain != 0);
    }
  }
  return drawn;
}

namespace {

// Whether some point on one outline lies inside the other grain.
bool Meet(const GrainShape& a, const GrainShape& b) {
  // Both directions are needed: if b lies wholly inside a, no outline point of a is in b, but
  // those of b are in a.
  for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    const double c = std::cos(one->angle), s = std::sin(one->angle);
    for (int i = 0; i <= 400; ++i) {
      const double t = -1.0 + i / 200.0;
      // Stops where a shortened grain ends: with kept at 0.75, points beyond t = 0.5 are skipped.
      if (t > 2.0 * one->kept - 1.0) break;
      const double half =
          one->halfWidth * std::sqrt(std::max(0.0, 1.0 - std::pow(std::abs(t), 3.0)));
      const double middle = one->bend * one->halfWidth * (1.0 - t * t);
      // The factor 0.999 puts the tested points just inside the outline.
      for (const double v : {middle + 0.999 * half, middle - 0.999 * half}) {
        const double u = t * one->halfLength;
        if (other->Contains(one->cx + u * c - v * s, one->cy + u * s + v * c)) return true;
      }
    }
  }
  return false;
}

}  // namespace

// Finds the contact distance by bisection along the ray from the centre of fixed; the centre
// moving came with is ignored.
GrainShape PushedAgainst(const GrainShape& fixed, GrainShape moving, double angle, double depth) {
  const double dx = std::cos(angle), dy = std::sin(angle);
  const double startX = fixed.cx, startY = fixed.cy;
  const auto put = [&](double d) {
    moving.cx = startX + d * dx;
    moving.cy = startY + d * dy;
  };
  // At near the centres coincide; far exceeds both full lengths together, 170 for two grains of
  // half length 40. Forty halvings leave a gap far below a pixel.
  double near = 0.0, far = 2.0 * (fixed.halfLength + moving.halfLength) + 10.0;
  for (int i = 0; i < 40; ++i) {
    const double middle = (near + far) / 2.0;
    put(middle);
    (Meet(fixed, moving) ? near : far) = middle;
  }
  // far is the closest distance found without a meeting, so depth is measured along the sliding
  // direction.
  put(far - depth);
  return moving;
}

GrainShape At(double cx, double cy, double angle, double halfLength, double halfWidth, double bend,
              double kept) {
  return {cx, cy, halfLength, halfWidth, angle, bend, kept};
}

GrainShape Against(const GrainShape& first, double turn, double toward, double depth, double kept) {
  // The centre (0, 0) is a placeholder that PushedAgainst overwrites.
  return PushedAgainst(first, At(0, 0, first.angle + turn, 40, 14, 0, kept), first.angle + toward,
                       depth);
}

ReferenceGrain ReferenceOf(const GrainShape& grain) {
  const DrawnMask alone = DrawGrains(std::span(&grain, 1));
  return {
      static_cast<std::int64_t>(std::count(alone.mask.inside.begin(), alone.mask.inside.end(), 1)),
      2.0 * grain.halfWidth};
}

std::int64_t SplitLinePixels(std::span<const std::uint32_t> parts, std::int32_t width) {
  const auto w = static_cast<std::ptrdiff_t>(width);
  const auto n = static_cast<std::ptrdiff_t>(parts.size());
  std::int64_t line = 0;
  for (std::ptrdiff_t p = 0; p < n; ++p) {
    if (parts[static_cast<std::size_t>(p)] == 0) continue;
    const std::ptrdiff_t x = p % w;
    bool onLine = false;
    // -1 marks a missing side neighbour, so a row's end is not joined to the next row's start.
    // Both sides of a split count: a straight upright cut through 10 rows gives 20.
    for (const std::ptrdiff_t q : {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, p - w, p + w}) {
      if (q < 0 || q >= n) continue;
      const std::uint32_t other = parts[static_cast<std::size_t>(q)];
      onLine |= other != 0 && other != parts[static_cast<std::size_t>(p)];
    }
    line += onLine;
  }
  return line;
}

std::int64_t Misplaced(std::span<const std::uint32_t> parts, std::span<const std::uint32_t> truth) {
  // For each drawn grain, the part holding most of it.
  std::map<std::uint32_t, std::map<std::uint32_t, std::int64_t>> overlap;
  for (std::size_t i = 0; i < truth.size(); ++i) {
    if (truth[i] != 0) ++overlap[truth[i]][parts[i]];
  }
  std::int64_t misplaced = 0;
  for (const auto& [grain, byPart] : overlap) {
    std::int64_t total = 0, most = 0;
    for (const auto& [part, count] : byPart) {
      total += count;
      // Part 0 counts in the total but cannot be the grain's part. A grain with 90 pixels in part
      // 1, 8 in part 2 and 2 in none adds 10. Two grains may share a part, so an object left whole
      // scores 0.
      if (part != 0) most = std::max(most, count);
    }
    misplaced += total - most;
  }
  return misplaced;
}

}  // namespace tessivar::core::grains::testing
