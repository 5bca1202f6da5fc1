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
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGBX8888);
}

}  // namespace tessivar::report
