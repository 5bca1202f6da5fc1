// The colours the annotations mark objects in, by status: chalky grains, sound grains
// and the objects left out of the sample's figures.
#pragma once

#include <QColor>

#include "core/grains/grain_analysis.h"

namespace tessivar::annotation {

enum class MarkKind { kChalkyGrain, kSoundGrain, kLeftOut };

// How `object` is marked.
MarkKind MarkKindOf(const core::GrainObject& object);

// The colour of a kind's rings, numbers and key.
QColor MarkColour(MarkKind kind);

// The colour of `object`'s ring and number.
inline QColor StatusColor(const core::GrainObject& object) {
  return MarkColour(MarkKindOf(object));
}

}  // namespace tessivar::annotation
