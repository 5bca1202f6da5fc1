// The display buffer as a QImage for the report.
#pragma once

#include <QImage>

#include "core/picture_canvas.h"

namespace tessivar::report {

// A copy of `canvas`'s pixels as an opaque RGB32 image; a null image for an empty canvas
// or when the memory cannot be had.
QImage ImageOfCanvas(const core::PictureCanvas& canvas);

}  // namespace tessivar::report
