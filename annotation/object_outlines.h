// The outline of every object, drawn from the analysis's labels in one pass over the
// pixels: a ring of the object's colour on the background around it, so no object pixel
// is ever hidden. Every annotation draws its objects' outlines here.
#pragma once

#include <QImage>

#include "core/grains/grain_analysis.h"

namespace tessivar::annotation {

// Paints every background pixel of `image` that lies within `reach` pixels (across and
// along, a square) of an object in that object's colour (StatusColor), the nearest
// object winning: nearer rows first, then nearer columns, the upper and the left one on
// a tie. `image` is RGB32, at least the analysis's size; rows below the analysis are left
// alone. Needs the analysis's labels; without them nothing is drawn.
void DrawObjectOutlines(QImage& image, const core::GrainAnalysis& analysis, int reach);

}  // namespace tessivar::annotation
