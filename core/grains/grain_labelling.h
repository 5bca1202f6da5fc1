// Labelling the grain pixels of a picture: two passes over the rows. The first classifies
// each row once, keeps its grain bits and gathers the objects (component_scan.h); the
// second turns the kept bits into one label per pixel and measures each object's length
// and width along the principal axis its moments give.
#pragma once

#include <cstdint>
#include <vector>

#include "core/grains/grain_analysis.h"
#include "core/grains/row_bits.h"

namespace tessivar::core::grains {

// The objects of `picture`, numbered from 1 in the order of their first pixels, with
// their first pixel, box, area, chalk area, length and width (pixels) set. With
// kYes, `labels` becomes the number of every pixel (0 for background), width x height
// entries, its memory reused when it is large enough; with kNo it is emptied and the
// pass keeps one bit a pixel of its own. Throws std::bad_alloc when memory runs out.
std::vector<GrainObject> LabelObjects(PixelView picture, const RowClassifier& classifier,
                                      LabelPixels labelPixels, std::vector<std::uint32_t>& labels);

}  // namespace tessivar::core::grains
