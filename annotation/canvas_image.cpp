#include "annotation/canvas_image.h"

#include <algorithm>
#include <cassert>

namespace tessivar::annotation {
namespace {

// A colour word holds red, green and blue in its bytes from the lowest up; RGB32 holds
// blue lowest and an opaque top byte.
QRgb Rgb32Of(core::ColorWord word) {
  return 0xFF000000u | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

}  // namespace

QImage ImageOfCanvas(const core::PictureCanvas& canvas, int extraRows, QRgb fill) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
  QImage image(canvas.Width(), canvas.Height() + std::max(extraRows, 0), QImage::Format_RGB32);
  if (image.isNull()) return image;
  const std::span<const core::ColorWord> pixels = canvas.Pixels();
  assert(pixels.size() == static_cast<std::size_t>(canvas.Width()) * canvas.Height());
  const auto width = static_cast<std::size_t>(canvas.Width());
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (y >= canvas.Height()) {
      std::fill(row, row + width, fill);
      continue;
    }
    const core::ColorWord* words = pixels.data() + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x) row[x] = Rgb32Of(words[x]);
  }
  return image;
}

}  // namespace tessivar::annotation
