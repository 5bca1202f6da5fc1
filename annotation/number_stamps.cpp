/*
 * Renders each character of a small fixed set once into two masks, the glyph's coverage and a
 * widened copy for its dark edge, and builds numbers from them afterwards. Size and Compose step
 * through a text by the same advances, so the masks Compose fills fit the box Size reports. Draw
 * clips the composed masks to the image and blends the edge first, then the colour. After
 * construction the glyphs are only read.
 */
#include "annotation/number_stamps.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tessivar::annotation {
namespace {

// Read through a u16string_view made from the pointer, which stops before the terminating null;
// looping over the array itself would add a glyph for it.
constexpr char16_t kCharacters[] = u"0123456789×";
// The edge is drawn at this opacity (of 255), dark enough for the number to read on the
// card and on a bright grain alike.
constexpr int kEdgeOpacity = 220;

int Blend(int under, int over, int alpha) {
  // Adding 127 rounds the division to the nearest value, and alpha 0 and 255 return `under` and
  // `over` exactly.
  return (under * (255 - alpha) + over * alpha + 127) / 255;
}

QRgb Blend(QRgb under, QRgb over, int alpha) {
  return qRgb(Blend(qRed(under), qRed(over), alpha), Blend(qGreen(under), qGreen(over), alpha),
              Blend(qBlue(under), qBlue(over), alpha));
}

// The glyph's coverage in a cell, its origin `edge` in from the left and its baseline
// `edge + ascent` down.
std::vector<std::uint8_t> Coverage(const QFont& font, QChar character, QSize cell, int edge,
                                   int ascent) {
  QImage image(cell, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised, and leftovers would be read back as coverage.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(edge, edge + ascent), QString(character));
  }
  std::vector<std::uint8_t> cover(static_cast<std::size_t>(cell.width() * cell.height()));
  for (int y = 0; y < cell.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < cell.width(); ++x) {
      // Only alpha matters: on a transparent ground it is the antialiased coverage of the glyph,
      // whatever the pen's colour.
      cover[static_cast<std::size_t>(y * cell.width() + x)] =
          static_cast<std::uint8_t>(qAlpha(row[x]));
    }
  }
  return cover;
}

// `cover` widened by a disc of radius `edge`: the dark rim the number stands on.
std::vector<std::uint8_t> Widened(const std::vector<std::uint8_t>& cover, QSize cell, int edge) {
  std::vector<std::uint8_t> widened(cover.size(), 0);
  const int w = cell.width();
  const int h = cell.height();
  for (int dy = -edge; dy <= edge; ++dy) {
    for (int dx = -edge; dx <= edge; ++dx) {
      // The limit edge² + edge amounts to a radius of about edge + ½, which gives a rounder disc.
      // For edge 2 the limit is 6: the offset (2, 1) with 5 is in, (2, 2) with 8 is out.
      if (dx * dx + dy * dy > edge * edge + edge) continue;
      for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(w, w - dx); ++x) {
          std::uint8_t& out = widened[static_cast<std::size_t>(y * w + x)];
          // The strongest coverage within the disc wins. As the offset (0, 0) is among those
          // tried, the result is nowhere below `cover`, so the edge's extent also bounds the
          // glyph's.
          out = std::max(out, cover[static_cast<std::size_t>((y + dy) * w + x + dx)]);
        }
      }
    }
  }
  return widened;
}

// The smallest rectangle of the cell that holds every pixel the mask reaches.
QRect Inked(const std::vector<std::uint8_t>& mask, QSize cell) {
  // A null rectangle united with a pixel becomes that pixel. A blank mask leaves it null, and
  // Compose's inclusive loops then do nothing.
  QRect inked;
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      if (mask[static_cast<std::size_t>(y * cell.width() + x)] != 0) {
        inked |= QRect(x, y, 1, 1);
      }
    }
  }
  return inked;
}

}  // namespace

NumberStamps::NumberStamps(const QFont& font, int edge) : edge_(std::max(edge, 1)) {
  const QFontMetrics metrics(font);
  ascent_ = metrics.ascent();
  int widest = 0;
  for (const char16_t c : std::u16string_view(kCharacters)) {
    widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
  }
  // Room for a glyph that reaches past its advance (a bold face made by widening).
  cellWidth_ = widest + widest / 2 + 2 * edge_;
  cellHeight_ = metrics.ascent() + metrics.descent() + 2 * edge_;
  // All glyphs share one cell size, so a single row stride, `cellWidth_`, serves every mask.
  const QSize cell(cellWidth_, cellHeight_);
  for (const char16_t c : std::u16string_view(kCharacters)) {
    Glyph glyph{QChar(c), metrics.horizontalAdvance(QChar(c)), {}, {}, {}};
    glyph.cover = Coverage(font, glyph.character, cell, edge_, ascent_);
    glyph.edge = Widened(glyph.cover, cell, edge_);
    glyph.inked = Inked(glyph.edge, cell);
    glyphs_.push_back(std::move(glyph));
  }
}

// The pointer leads into `glyphs_`, which does not change after the constructor; null means the
// character has no glyph.
const NumberStamps::Glyph* NumberStamps::GlyphOf(QChar character) const {
  const auto found = std::find_if(glyphs_.begin(), glyphs_.end(),
                                  [&](const Glyph& g) { return g.character == character; });
  return found == glyphs_.end() ? nullptr : &*found;
}

QSize NumberStamps::Size(const QString& text) const {
  int advances = 0;
  int last = -1;
  for (const QChar c : text) {
    if (const Glyph* glyph = GlyphOf(c)) {
      last = advances;
      advances += glyph->advance;
    }
  }
  // The last glyph needs its whole cell, not just its advance: with advances of 20 and cells 34
  // wide, "12" is 20 + 34 = 54 wide. A text without any known glyph gives an empty size, on which
  // Draw returns.
  return last < 0 ? QSize() : QSize(last + cellWidth_, cellHeight_);
}

// `width` must be Size(text).width(); a smaller one would let the last glyph's cell run into the
// next row of the masks.
QRect NumberStamps::Compose(const QString& text, int width, std::vector<std::uint8_t>& cover,
                            std::vector<std::uint8_t>& edge) const {
  cover.assign(static_cast<std::size_t>(width * cellHeight_), 0);
  edge.assign(cover.size(), 0);
  QRect inked;
  int left = 0;
  for (const QChar c : text) {
    const Glyph* glyph = GlyphOf(c);
    if (glyph == nullptr) continue;
    for (int y = glyph->inked.top(); y <= glyph->inked.bottom(); ++y) {
      for (int x = glyph->inked.left(); x <= glyph->inked.right(); ++x) {
        const auto from = static_cast<std::size_t>(y * cellWidth_ + x);
        const auto to = static_cast<std::size_t>(y * width + left + x);
        // Cells are wider than the advances, so neighbours overlap. Taking the maximum keeps a
        // glyph's blank or faint pixels from erasing the one before it, and shared edges from
        // adding up.
        cover[to] = std::max(cover[to], glyph->cover[from]);
        edge[to] = std::max(edge[to], glyph->edge[from]);
      }
    }
    inked |= glyph->inked.translated(left, 0);
    left += glyph->advance;
  }
  return inked;
}

void NumberStamps::Draw(QImage& image, int left, int top, const QString& text, QRgb colour) const {
  const QSize size = Size(text);
  if (size.isEmpty()) return;
  std::vector<std::uint8_t> cover;
  std::vector<std::uint8_t> edge;
  // The image's rectangle is moved into the text's coordinates: with `left` at -5 the first column
  // kept is 5, which lands on image column 0.
  const QRect inked = Compose(text, size.width(), cover, edge)
                          .intersected(QRect(-left, -top, image.width(), image.height()));
  for (int y = inked.top(); y <= inked.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(top + y)) + left;
    const std::size_t line = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width());
    for (int x = inked.left(); x <= inked.right(); ++x) {
      const std::size_t at = line + static_cast<std::size_t>(x);
      if (edge[at] == 0) continue;
      // Darkening comes first, so that the colour covers the edge. Under a full edge, white 255
      // drops to 35; where coverage is 255 the colour then replaces it entirely.
      const QRgb darkened = Blend(row[x], qRgb(0, 0, 0), edge[at] * kEdgeOpacity / 255);
      row[x] = Blend(darkened, colour, cover[at]);
    }
  }
}

}  // namespace tessivar::annotation
