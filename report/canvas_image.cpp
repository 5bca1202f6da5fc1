#include "report/canvas_image.h"

#include <QSysInfo>
#include <cassert>

namespace tessivar::report {

static_assert(QSysInfo::ByteOrder == QSysInfo::LittleEndian,
              "colour words are read as RGBX8888 bytes");

QImage ImageOfCanvas(const core::PictureCanvas& canvas) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
  const std::span<const core::ColorWord> pixels = canvas.Pixels();
  assert(pixels.size() == static_cast<std::size_t>(canvas.Width()) * canvas.Height());
  // A colour word holds red, green and blue in its bytes from the lowest up, which is
  // RGBX8888 on a little-endian machine; its top byte is 0, not the opaque 255 that
  // format promises, so the pixels are converted (which sets it) rather than shown as
  // they are.
  const QImage words(reinterpret_cast<const uchar*>(pixels.data()), canvas.Width(), canvas.Height(),
                     static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGBX8888);
  return words.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tessivar::report
