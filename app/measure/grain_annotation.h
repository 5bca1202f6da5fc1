// The grain annotation of one input written as a PNG file (DIR/NAME.grains.png), its
// panel in the interface language.
#pragma once

#include <QString>

#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"

namespace tessivar::measure {

// Draws the annotation of `analysis` (made with labels) over `loaded` and writes it to
// `path` as PNG, through a temporary file. An empty string on success, else the reason
// naming the file.
QString WriteGrainAnnotation(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                             const QString& path);

}  // namespace tessivar::measure
