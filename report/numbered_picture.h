// The report's picture of a grain analysis: the picture with every object's outline in
// its status colour (the grain annotation's, drawn by annotation/), scaled into a
// rectangle of the page, with each numbered object's number beside it on a dark badge as
// the window's overlay shows them, in print large enough to read: the numbers of the
// grain table's rows.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "core/grains/grain_analysis.h"

namespace tessivar::report {

// Whether the numbers can be read on a picture printed at `mmPerPixel` (millimetres of
// paper per picture pixel): the usual object (the reference area, else the largest)
// takes at least 4 mm of paper. False where no object is numbered.
bool NumbersReadable(const core::GrainAnalysis& analysis, double mmPerPixel);

// Draws `picture` into `target` (device units) and, with `numbers`, the number of every
// object but the specks beside it.
void DrawNumberedPicture(QPainter& painter, const QRectF& target, const QImage& picture,
                         const core::GrainAnalysis& analysis, double unitsPerMm, bool numbers);

// The colours of the outlines and what they mean, in one line from the left of `line`;
// where the key ends, with room after it.
double DrawOutlineKey(QPainter& painter, const QRectF& line, double unitsPerMm);

}  // namespace tessivar::report
