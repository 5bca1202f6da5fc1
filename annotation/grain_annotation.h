// The grain annotation: the picture as loaded with every object's outline in the colour
// of its status (chalky grain, sound grain, left out), the objects' numbers beside them,
// and a panel with the sample's figures. The batch tool writes it as a PNG; the report
// prints the same outlines with the numbers at the same places.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"

namespace tessivar::annotation {

// Ring width and text sizes, in picture pixels: they grow with the picture, so that a
// scan shown whole on a screen still shows its rings and its panel.
struct AnnotationSizes {
  int ring = 1;
  int numberPixels = 11;
  int panelPixels = 13;
};
AnnotationSizes SizesFor(const core::GrainAnalysis& analysis);

// The number an object is marked with: "12", a cluster with its estimated grains "12×3";
// empty for a speck, which is dust and goes unnumbered.
QString NumberText(const core::GrainObject& object);

// The top-left corner of a number `text` large beside `box` in a picture `picture`
// large: `gap` pixels right of the box (left of it where the picture ends there),
// centred on the box's height, and inside the picture wherever it fits.
QPoint NumberPlace(const core::ObjectBox& box, QSize text, QSize picture, int gap);

// The panel's texts, shown as they are.
struct AnnotationText {
  QString title;            // the picture's name
  QStringList figureLines;  // the sample's figures
};

// The picture as loaded with every object's outline (from the analysis's labels, so
// none without them), `extraRows` rows of `fill` below it; null without the memory.
QImage OutlinedPicture(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                       int ring, int extraRows = 0, QRgb fill = 0);

// The whole annotation of `analysis` (made with labels) over `loaded`; null without the
// memory. The time is one pass over the pixels plus each number's own pixels.
QImage DrawGrainAnnotation(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                           const AnnotationText& text);

}  // namespace tessivar::annotation
