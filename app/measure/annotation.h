// The annotated picture: the canvas as it stood at the count, outlines included,
// written as a PNG file.
#pragma once

#include <QImage>
#include <QString>

#include "core/picture_canvas.h"

namespace tessivar::measure {

// Writes `canvas` to `path` as PNG by the replacement every output takes
// (file/replace_file.h): through a temporary file, so no half-written file is ever left
// at `path`, and through no other user's symbolic link. An empty string on success, else
// the reason naming the file.
QString WriteAnnotation(const core::PictureCanvas& canvas, const QString& path);

// The canvas as a Qt image, with `extraRows` rows of `fill` below it; a null image when
// the memory cannot be had.
QImage CanvasImage(const core::PictureCanvas& canvas, int extraRows = 0, QRgb fill = 0);

// Writes `image` (not null) to `path` as PNG, as WriteAnnotation does.
QString SaveAnnotationImage(const QImage& image, const QString& path);

}  // namespace tessivar::measure
