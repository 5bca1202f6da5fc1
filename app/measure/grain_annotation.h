// The grain annotation: the picture as loaded with a ring round each object in the colour
// of its status (chalky grain, sound grain, left out), the objects' numbers beside them,
// and the sample's figures in the emptiest corner.
#pragma once

#include <QColor>
#include <QString>

#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"

namespace tessivar::measure {

// The colour of an object's ring and number.
QColor StatusColor(const core::GrainObject& object);

// Draws the annotation of `analysis` over `loaded` and writes it to `path` as PNG, through
// a temporary file. An empty string on success, else the reason naming the file.
QString WriteGrainAnnotation(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                             const QString& path);

}  // namespace tessivar::measure
