// A canvas (the display buffer, or the picture as loaded) as a QImage, for the report
// and the annotations.
#pragma once

#include <QImage>

#include "core/picture_canvas.h"

namespace tessivar::annotation {

// A copy of `canvas`'s pixels as an opaque RGB32 image, with `extraRows` rows of `fill`
// below them; a null image for an empty canvas or when the memory cannot be had.
QImage ImageOfCanvas(const core::PictureCanvas& canvas, int extraRows = 0, QRgb fill = 0);

}  // namespace tessivar::annotation
