// Splitting one object of touching grains into its grains. The object's own pixels get
// their distance transform; its cores (grain_cores.h) deep enough to be a grain's become
// the markers of a watershed on those pixels alone (core_watershed.h), so the cost stays
// with the objects tried. All thresholds are tied to the sample's usual grain.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains {

// One object's own pixels: its box, and one byte per pixel of the box, row-major, non-zero
// on the object. The object must be 8-connected.
struct ObjectMask {
  ObjectBox box;
  std::vector<std::uint8_t> inside;

  std::int32_t Width() const { return box.right - box.left; }
  std::int32_t Height() const { return box.bottom - box.top; }
};

// The sample's usual single grain.
struct ReferenceGrain {
  std::int64_t area = 0;  // pixels
  double width = 0.0;     // pixels, across its principal axis
};

// The thresholds of the rule, in units of the reference grain's width (pixels where
// said). A core is a grain's when it is at least `coreDepth` deep and its dynamics reach
// `strongDynamics`. An object at least `wideObject` wide lies side by side with another
// grain: there shallower cores (of `weakDynamics` pixels or more) may stand for the
// grains its area asks for, but only if no part is left `widePart` wide.
struct SplitRule {
  double coreDepth = 0.25;
  double strongDynamics = 0.08;
  double weakDynamics = 0.75;  // pixels
  double wideObject = 1.6;
  double widePart = 1.5;
  // Parts under this share of the reference area are no grain: they go to a neighbour.
  double leastPart = 0.2;
  // Pixels: where the usual grain is wider, a whole number of times as wide as this (finer
  // than a 300-dpi scan), the object is split in blocks of that many pixels a side, so the
  // cost of a grain stays what it is at 300 dpi.
  double workingWidth = 24.0;
};

// The parts of a split object: for every pixel of the box its part, from 1 in the order of
// the parts' first pixels (so part 1 holds the object's first pixel), 0 off the object.
struct ObjectParts {
  std::int32_t count = 0;
  std::vector<std::uint32_t> part;
};

// The object's grains, or nothing when it cannot be split with confidence (one core, or
// parts that do not look like grains).
std::optional<ObjectParts> SplitObject(const ObjectMask& mask, const ReferenceGrain& reference,
                                       const SplitRule& rule = {});

}  // namespace tessivar::core::grains
