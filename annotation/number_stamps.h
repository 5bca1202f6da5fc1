// Numbers laid into a picture from glyphs rendered once: each character's coverage and
// its dark edge are kept as small masks and blended into the picture pixel by pixel. A
// number costs only its own pixels, and the same number over the same pixels gives the
// same pixels whatever was drawn before, in this thread or another.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace tessivar::annotation {

class NumberStamps {
 public:
  // The glyphs of the digits and "×" in `font`, each with a dark edge `edge` pixels wide
  // around it (at least 1).
  NumberStamps(const QFont& font, int edge);

  // The box `text` covers, its edge included; characters without a glyph here take no
  // room.
  QSize Size(const QString& text) const;
  // From the top of that box to the text's baseline.
  int Ascent() const { return ascent_ + edge_; }

  // Draws `text` in `colour` over its dark edge with the box's top-left corner at
  // (`left`, `top`) into `image` (RGB32); what falls outside the image is left out.
  void Draw(QImage& image, int left, int top, const QString& text, QRgb colour) const;

 private:
  struct Glyph {
    QChar character;
    int advance = 0;
    // Coverage and edge masks of the glyph's cell, `cellWidth_` × `cellHeight_`, 0-255.
    std::vector<std::uint8_t> cover;
    std::vector<std::uint8_t> edge;
    // The part of the cell the edge reaches; nothing is drawn outside it.
    QRect inked;
  };

  const Glyph* GlyphOf(QChar character) const;
  // The text's coverage and edge masks, Size(text) large, and the part of it they reach.
  QRect Compose(const QString& text, int width, std::vector<std::uint8_t>& cover,
                std::vector<std::uint8_t>& edge) const;

  std::vector<Glyph> glyphs_;
  int edge_ = 1;
  int ascent_ = 0;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
};

}  // namespace tessivar::annotation
