/*
 * Turns a canvas into a Qt image pixel by pixel, saves it as a BMP, and compares a canvas with an
 * image using the same channel order, so pictures written here can be checked against their
 * source.
 */
#include "tests/app/measure/picture_files.h"

namespace tessivar::measure::testing {

QImage ToImage(const core::PictureCanvas& canvas) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const core::ColorWord c = canvas.Get(x, y);
      // The low part of a colour word is red and the high part blue, the reverse of QRgb's layout,
      // so the word can't be copied as it is.
      image.setPixel(x, y,
                     qRgb(static_cast<int>(core::Lo(c)), static_cast<int>(core::Mid(c)),
                          static_cast<int>(core::Hi(c))));
    }
  }
  return image;
}

bool WriteBmp(const core::PictureCanvas& canvas, const QString& path) {
  return ToImage(canvas).save(path, "BMP");
}

bool SamePixels(const core::PictureCanvas& canvas, const QImage& image) {
  // Sizes must match first, so the loop never asks the image for a pixel outside it.
  if (canvas.Width() != image.width() || canvas.Height() != image.height()) return false;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const core::ColorWord c = canvas.Get(x, y);
      if (static_cast<std::uint32_t>(qRed(p)) != core::Lo(c) ||
          static_cast<std::uint32_t>(qGreen(p)) != core::Mid(c) ||
          static_cast<std::uint32_t>(qBlue(p)) != core::Hi(c)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace tessivar::measure::testing
