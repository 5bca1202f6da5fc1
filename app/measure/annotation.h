// The annotated picture: the canvas as it stood at the count, outlines included,
// written as a PNG file.
#pragma once

#include <QString>

#include "core/picture_canvas.h"

namespace tessivar::measure {

// Writes `canvas` to `path` as PNG through a temporary file, so no half-written file is
// ever left at `path`. An empty string on success, else the reason naming the file.
QString WriteAnnotation(const core::PictureCanvas& canvas, const QString& path);

}  // namespace tessivar::measure
