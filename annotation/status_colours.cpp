/*
 * Turns an object into a mark and a mark into its colour, so that rings, numbers and the panel's
 * key agree.
 */
#include "annotation/status_colours.h"

namespace tessivar::annotation {

MarkKind MarkKindOf(const core::GrainObject& object) {
  // Status decides first: the chalky flag counts only for single grains.
  if (object.status != core::ObjectStatus::kGrain) return MarkKind::kLeftOut;
  return object.chalky ? MarkKind::kChalkyGrain : MarkKind::kSoundGrain;
}

QColor MarkColour(MarkKind kind) {
  switch (kind) {
    case MarkKind::kChalkyGrain:
      return {255, 84, 40};
    case MarkKind::kSoundGrain:
      return {48, 214, 96};
    case MarkKind::kLeftOut:
      return {80, 156, 255};
  }
  return {80, 156, 255};
}

}  // namespace tessivar::annotation
