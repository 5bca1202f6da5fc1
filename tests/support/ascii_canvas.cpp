/*
 * Converts between rows of characters and canvases through one shared palette, so a test can draw
 * its input and compare its output as text. Both directions need the same extra colours for a
 * drawing to come back unchanged.
 */
#include "tests/support/ascii_canvas.h"

#include <cassert>

namespace tessivar::testing {
namespace {

std::map<char, core::ColorWord> Palette(const std::map<char, core::ColorWord>& extra) {
  std::map<char, core::ColorWord> palette{{'.', 0x00000000u},
                                          {'#', 0x00808080u},
                                          {'W', 0x00F0F0F0u},
                                          {'c', core::kCyanMark},
                                          {'w', core::kWhiteMark}};
  // An extra entry replaces a built-in one with the same character.
  for (const auto& [key, color] : extra) palette[key] = color;
  return palette;
}

}  // namespace

core::PictureCanvas AsciiCanvas(const std::vector<std::string>& rows,
                                const std::map<char, core::ColorWord>& extra) {
  const auto palette = Palette(extra);
  const auto height = static_cast<std::int32_t>(rows.size());
  const auto width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
  auto canvas = core::PictureCanvas::Create(width, height);
  assert(canvas);
  for (std::int32_t y = 0; y < height; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    assert(static_cast<std::int32_t>(row.size()) == width);
    for (std::int32_t x = 0; x < width; ++x) {
      // The lookup throws std::out_of_range for a character the palette lacks, so a typing slip
      // cannot pass as background.
      canvas->Set(x, y, palette.at(row[static_cast<std::size_t>(x)]));
    }
  }
  return std::move(*canvas);
}

std::vector<std::string> AsciiOf(const core::PictureCanvas& canvas,
                                 const std::map<char, core::ColorWord>& extra) {
  std::map<core::ColorWord, char> byColor;
  // emplace keeps the first character for a colour, and the map runs in character order. With an
  // extra 'a' of 0x00808080, '#' sorts first, so such pixels are drawn back as '#'.
  for (const auto& [key, color] : Palette(extra)) byColor.emplace(color, key);
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < canvas.Height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < canvas.Width(); ++x) {
      const auto found = byColor.find(canvas.Get(x, y));
      row += found == byColor.end() ? '?' : found->second;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tessivar::testing
