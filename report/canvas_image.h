// The display buffer as a QImage for the report, without copying its pixels.
#pragma once

#include <QImage>

#include "core/picture_canvas.h"

namespace tessivar::report {

// A QImage over `canvas`'s pixels (no copy): a colour word holds red, green and blue in
// its bytes from the lowest up and a spare top byte, which is RGBX8888 on a
// little-endian machine. The canvas must stay unchanged while the image is used.
QImage ImageOfCanvas(const core::PictureCanvas& canvas);

}  // namespace tessivar::report
