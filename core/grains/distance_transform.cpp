#include "core/grains/distance_transform.h"

#include <cassert>
#include <limits>

namespace tessivar::core::grains {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Scratch of one line: the parabolas of the lower envelope and where each takes over.
struct Envelope {
  std::vector<std::int64_t> sites;
  std::vector<double> starts;
};

// out[q] = min over p of (q - p)^2 + f[p], in time linear in the line's length.
void LowerEnvelope(std::span<const std::int64_t> f, std::span<std::int64_t> out,
                   Envelope& envelope) {
  std::vector<std::int64_t>& sites = envelope.sites;
  std::vector<double>& starts = envelope.starts;
  const auto crossing = [&](std::int64_t q, std::int64_t p) {
    const std::int64_t rise =
        f[static_cast<std::size_t>(q)] + q * q - f[static_cast<std::size_t>(p)] - p * p;
    return static_cast<double>(rise) / static_cast<double>(2 * (q - p));
  };
  std::size_t k = 0;
  sites[0] = 0;
  starts[0] = -kInfinity;
  starts[1] = kInfinity;
  const auto n = static_cast<std::int64_t>(f.size());
  for (std::int64_t q = 1; q < n; ++q) {
    double s = crossing(q, sites[k]);
    while (k > 0 && s <= starts[k]) s = crossing(q, sites[--k]);
    ++k;
    sites[k] = q;
    starts[k] = s;
    starts[k + 1] = kInfinity;
  }
  k = 0;
  for (std::int64_t q = 0; q < n; ++q) {
    while (starts[k + 1] < static_cast<double>(q)) ++k;
    const std::int64_t d = q - sites[k];
    out[static_cast<std::size_t>(q)] = d * d + f[static_cast<std::size_t>(sites[k])];
  }
}

}  // namespace

std::vector<std::int32_t> SquaredDistances(std::span<const std::uint8_t> inside, std::int32_t width,
                                           std::int32_t height) {
  assert(inside.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  std::vector<std::int32_t> squared(inside.size(), 0);
  if (inside.empty()) return squared;
  // Down the columns, both ways: the distance to the nearest outside pixel of the same
  // column, which the outside first and last rows bound.
  std::vector<std::int64_t> columns(inside.size(), 0);
  for (std::size_t x = 0; x < w; ++x) {
    std::int64_t run = 0;
    for (std::size_t y = 0; y < h; ++y) {
      run = inside[y * w + x] ? run + 1 : 0;
      columns[y * w + x] = run;
    }
    run = 0;
    for (std::size_t y = h; y-- > 0;) {
      run = inside[y * w + x] ? run + 1 : 0;
      if (run < columns[y * w + x]) columns[y * w + x] = run;
    }
  }
  for (std::int64_t& value : columns) value *= value;
  // Along the rows: the lower envelope of the columns' parabolas.
  Envelope envelope{std::vector<std::int64_t>(w), std::vector<double>(w + 1)};
  std::vector<std::int64_t> row(w);
  for (std::size_t y = 0; y < h; ++y) {
    LowerEnvelope(std::span<const std::int64_t>(columns.data() + y * w, w), row, envelope);
    for (std::size_t x = 0; x < w; ++x) {
      if (inside[y * w + x]) squared[y * w + x] = static_cast<std::int32_t>(row[x]);
    }
  }
  return squared;
}

}  // namespace tessivar::core::grains
