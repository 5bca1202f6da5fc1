#include "platform/qt/scaled_view.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tessivar::platform::qt {
namespace {

// A colour word keeps red in its lowest byte, so in little-endian memory each pixel
// reads R, G, B, 0: the layout of Format_RGBX8888 once the fourth byte says opaque, as
// some of Qt's drawing paths read it.
static_assert(std::endian::native == std::endian::little,
              "the canvas is shown without conversion only on little-endian machines");
constexpr core::ColorWord kOpaque = 0xFF000000u;

// The picture coordinates one screen coordinate shows: the one under its centre and the
// block it covers, clamped to the picture.
struct Span {
  int sample = 0;
  int begin = 0;
  int end = 0;
};

std::vector<Span> SpansOf(ViewScale scale, int firstView, int count, int length) {
  std::vector<Span> spans(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int view = firstView + i;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.sample = std::clamp(scale.PictureAt(view), 0, length - 1);
    span.begin = std::clamp(scale.BlockBegin(view), 0, length - 1);
    span.end = std::clamp(scale.BlockEnd(view), span.begin + 1, length);
  }
  return spans;
}

// The chalk outline wins over the grain outline: it is the rarer and lies inside grains,
// where the grain outline around it would hide it. `marksNear` says, per column of
// blocks, whether the row's blocks there hold a mark colour at all.
core::ColorWord ShownOfBlock(const core::PictureCanvas& canvas, const BlockSummary& summary,
                             const std::vector<std::uint8_t>& marksNear, const Span& column,
                             const Span& row) {
  std::uint8_t near = kNoMarkColour;
  for (int bx = column.begin >> BlockSummary::kBlockShift;
       bx <= (column.end - 1) >> BlockSummary::kBlockShift; ++bx) {
    near |= marksNear[static_cast<std::size_t>(bx)];
  }
  if (near != kNoMarkColour) {
    const std::uint8_t marks =
        summary.ColoursIn(canvas, column.begin, row.begin, column.end, row.end);
    if (marks & kHoldsWhite) return core::kWhiteMark;
    if (marks & kHoldsCyan) return core::kCyanMark;
  }
  return canvas.Get(column.sample, row.sample);
}

}  // namespace

QImage ScaledPart(const core::PictureCanvas& canvas, const BlockSummary& summary, ViewScale scale,
                  QRect part) {
  QImage image(part.size(), QImage::Format_RGBX8888);
  if (part.isEmpty()) return image;
  const std::vector<Span> columns = SpansOf(scale, part.left(), part.width(), canvas.Width());
  const std::vector<Span> rows = SpansOf(scale, part.top(), part.height(), canvas.Height());
  const bool zoomedOut = scale.zoom < 1.0;
  std::vector<std::uint8_t> marksNear;
  for (int r = 0; r < part.height(); ++r) {
    const Span& row = rows[static_cast<std::size_t>(r)];
    auto* out = reinterpret_cast<core::ColorWord*>(image.scanLine(r));
    const auto line = canvas.Pixels().subspan(canvas.Index(0, row.sample));
    if (zoomedOut) summary.MarksInRows(row.begin, row.end, marksNear);
    for (int c = 0; c < part.width(); ++c) {
      const Span& column = columns[static_cast<std::size_t>(c)];
      out[c] = kOpaque | (zoomedOut ? ShownOfBlock(canvas, summary, marksNear, column, row)
                                    : line[static_cast<std::size_t>(column.sample)]);
    }
  }
  return image;
}

}  // namespace tessivar::platform::qt
