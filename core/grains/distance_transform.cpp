#include "core/grains/distance_transform.h"

#include <algorithm>
#include <cassert>

namespace tessivar::core::grains {
namespace {

// The squared distance of every pixel to the nearest outside pixel of its column, 0
// outside. Row by row, so the loops run along the memory; counts are multiplied by the
// inside flag rather than chosen, so the loops have no branch and vectorise.
std::vector<std::int32_t> SquaredColumnDistances(std::span<const std::uint8_t> inside,
                                                 std::size_t width, std::size_t height) {
  std::vector<std::int32_t> column(inside.size(), 0);
  for (std::size_t y = 1; y < height; ++y) {
    const std::uint8_t* in = inside.data() + y * width;
    const std::int32_t* above = column.data() + (y - 1) * width;
    std::int32_t* here = column.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) here[x] = (above[x] + 1) * std::int32_t{in[x] != 0};
  }
  std::vector<std::int32_t> below(width, 0);
  for (std::size_t y = height; y-- > 0;) {
    const std::uint8_t* in = inside.data() + y * width;
    std::int32_t* here = column.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      below[x] = (below[x] + 1) * std::int32_t{in[x] != 0};
      const std::int32_t nearest = std::min(here[x], below[x]);
      here[x] = nearest * nearest;
    }
  }
  return column;
}

// Scratch of one row: its values lifted by the squares of their places, F(p) = f(p) +
// p^2, and the parabolas of the lower envelope.
struct Envelope {
  std::vector<std::int64_t> lifted;
  std::vector<std::int32_t> sites;
};

// out[q] = min over p of (q - p)^2 + f[p] for q in [first, last], whose ends are outside
// the mask (f = 0), so nothing beyond them comes nearer. The parabolas of p < q cross at
// (F(q) - F(p)) / 2 (q - p); crossings are compared by cross-multiplying, in whole numbers.
void LowerEnvelope(const std::int32_t* f, std::int32_t* out, std::int32_t first, std::int32_t last,
                   Envelope& envelope) {
  const std::int32_t n = last - first + 1;
  std::int64_t* lifted = envelope.lifted.data();
  for (std::int32_t q = 0; q < n; ++q) {
    lifted[q] = std::int64_t{f[first + q]} + std::int64_t{q} * q;
  }
  std::int32_t* sites = envelope.sites.data();
  std::int32_t k = 0;
  sites[0] = 0;
  for (std::int32_t q = 1; q < n; ++q) {
    // Parabola b, between a and q, is hidden where q overtakes a before b does.
    while (k > 0) {
      const std::int32_t a = sites[k - 1];
      const std::int32_t b = sites[k];
      if ((lifted[q] - lifted[b]) * (b - a) > (lifted[b] - lifted[a]) * (q - b)) break;
      --k;
    }
    sites[++k] = q;
  }
  const std::int32_t top = k;
  k = 0;
  for (std::int32_t q = 0; q < n; ++q) {
    while (k < top && lifted[sites[k + 1]] - lifted[sites[k]] <=
                          std::int64_t{2} * q * (sites[k + 1] - sites[k])) {
      ++k;
    }
    const std::int32_t d = q - sites[k];
    out[first + q] = f[first + sites[k]] + d * d;
  }
}

}  // namespace

std::vector<std::int32_t> SquaredDistances(std::span<const std::uint8_t> inside, std::int32_t width,
                                           std::int32_t height) {
  assert(inside.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  const std::vector<std::int32_t> column = SquaredColumnDistances(inside, w, h);
  std::vector<std::int32_t> squared(inside.size(), 0);
  Envelope envelope{std::vector<std::int64_t>(w), std::vector<std::int32_t>(w)};
  for (std::size_t y = 1; y + 1 < h; ++y) {
    // Only the stretch from the row's first to its last inside pixel, with the outside
    // pixel at each end.
    const std::uint8_t* in = inside.data() + y * w;
    const std::uint8_t* firstIn = std::find_if(in, in + w, [](std::uint8_t b) { return b != 0; });
    if (firstIn == in + w) continue;
    const std::uint8_t* lastIn =
        std::find_if(std::make_reverse_iterator(in + w), std::make_reverse_iterator(in),
                     [](std::uint8_t b) { return b != 0; })
            .base() -
        1;
    LowerEnvelope(column.data() + y * w, squared.data() + y * w,
                  static_cast<std::int32_t>(firstIn - in) - 1,
                  static_cast<std::int32_t>(lastIn - in) + 1, envelope);
  }
  return squared;
}

}  // namespace tessivar::core::grains
