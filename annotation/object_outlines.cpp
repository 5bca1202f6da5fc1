#include "annotation/object_outlines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "annotation/status_colours.h"
#include "core/vector_clones.h"

namespace tessivar::annotation {
namespace {

using Labels = std::vector<std::uint32_t>;

// `into[x]` becomes `from[x + shift]` wherever that is a label, for every x whose
// neighbour lies in the row. Branch-free, so the compiler vectorises it.
inline void TakeShifted(std::uint32_t* into, const std::uint32_t* from, std::int32_t width,
                        std::int32_t shift) {
  const std::int32_t first = std::max(0, -shift);
  const std::int32_t end = std::min(width, width - shift);
  for (std::int32_t x = first; x < end; ++x) {
    const std::uint32_t label = from[x + shift];
    into[x] = label != 0 ? label : into[x];
  }
}

// Each pixel of a row given the label of the nearest labelled pixel at most `reach` to
// its left or right (its own first, then the left one on a tie), 0 where there is none.
// Taking the farthest first lets the nearer ones overwrite them.
TESSIVAR_VECTOR_CLONES void SpreadAlongRow(const std::uint32_t* labels, std::int32_t width,
                                           int reach, std::uint32_t* out) {
  std::fill(out, out + width, 0u);
  for (int d = reach; d >= 1; --d) {
    TakeShifted(out, labels, width, d);
    TakeShifted(out, labels, width, -d);
  }
  TakeShifted(out, labels, width, 0);
}

// The rows spread along, 2 × reach + 1 of them around the row being drawn.
class SpreadRows {
 public:
  SpreadRows(const core::GrainAnalysis& a, int reach)
      : a_(a), reach_(reach), rows_(static_cast<std::size_t>(2 * reach + 1)) {
    for (Labels& row : rows_) row.resize(static_cast<std::size_t>(a.width));
    for (std::int32_t y = 0; y < std::min(reach, a.height); ++y) Spread(y);
  }
  void Spread(std::int32_t y) { SpreadAlongRow(LabelsOf(y), a_.width, reach_, Row(y)); }
  std::uint32_t* Row(std::int32_t y) {
    return rows_[static_cast<std::size_t>(y + reach_) % rows_.size()].data();
  }
  const std::uint32_t* LabelsOf(std::int32_t y) const {
    return a_.labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a_.width);
  }

 private:
  const core::GrainAnalysis& a_;
  int reach_;
  std::vector<Labels> rows_;
};

// Each pixel of row `y` given the label its rows spread along hold nearest to it: its
// own row's first, then the nearer rows', the upper one on a tie.
TESSIVAR_VECTOR_CLONES void NearestOfRows(SpreadRows& spread, std::int32_t y, std::int32_t height,
                                          int reach, std::int32_t width, std::uint32_t* nearest) {
  std::fill(nearest, nearest + width, 0u);
  for (int d = reach; d >= 1; --d) {
    if (y + d < height) TakeShifted(nearest, spread.Row(y + d), width, 0);
    if (y - d >= 0) TakeShifted(nearest, spread.Row(y - d), width, 0);
  }
  TakeShifted(nearest, spread.Row(y), width, 0);
}

}  // namespace

void DrawObjectOutlines(QImage& image, const core::GrainAnalysis& analysis, int reach) {
  const core::GrainAnalysis& a = analysis;
  const auto pixels = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
  if (reach < 1 || a.labels.size() != pixels || image.width() < a.width ||
      image.height() < a.height) {
    return;
  }
  std::vector<QRgb> colours(a.objects.size() + 1);
  for (std::size_t i = 0; i < a.objects.size(); ++i) {
    colours[i + 1] = StatusColor(a.objects[i]).rgb();
  }
  SpreadRows spread(a, reach);
  Labels nearest(static_cast<std::size_t>(a.width));
  for (std::int32_t y = 0; y < a.height; ++y) {
    if (y + reach < a.height) spread.Spread(y + reach);
    NearestOfRows(spread, y, a.height, reach, a.width, nearest.data());
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* own = spread.LabelsOf(y);
    for (std::int32_t x = 0; x < a.width; ++x) {
      const std::uint32_t label = nearest[static_cast<std::size_t>(x)];
      if (own[x] == 0 && label != 0) out[x] = colours[label];
    }
  }
}

}  // namespace tessivar::annotation
