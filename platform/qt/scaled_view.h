// The part of the canvas a zoomed picture area shows, as a picture of screen pixels.
// Zoomed out, a screen pixel whose block holds a mark shows the mark, so one-pixel
// outlines stay visible at every zoom; the block summary tells where marks may lie, so
// only those blocks are read. The canvas itself is only read.
#pragma once

#include <QImage>
#include <QRect>

#include "core/picture_canvas.h"
#include "platform/qt/block_summary.h"
#include "platform/qt/view_scale.h"

namespace tessivar::platform::qt {

// The screen pixels of `part` (in the zoomed area's coordinates) at `scale`, in the
// canvas's own pixel layout (RGBX8888). The canvas must not be empty, and `summary` must
// be up to date with it.
QImage ScaledPart(const core::PictureCanvas& canvas, const BlockSummary& summary, ViewScale scale,
                  QRect part);

}  // namespace tessivar::platform::qt
