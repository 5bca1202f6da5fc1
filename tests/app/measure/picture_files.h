// Canvases written to and read from picture files, for the batch tool's tests.
#pragma once

#include <QImage>
#include <QString>

#include "core/picture_canvas.h"

namespace tessivar::measure::testing {

// The canvas as a Qt image (colour words to 0xFFRRGGBB).
QImage ToImage(const core::PictureCanvas& canvas);

// Writes `canvas` as a 24-bit BMP; false when it cannot be written.
bool WriteBmp(const core::PictureCanvas& canvas, const QString& path);

// The canvas and `image` hold the same colours at every pixel.
bool SamePixels(const core::PictureCanvas& canvas, const QImage& image);

}  // namespace tessivar::measure::testing
