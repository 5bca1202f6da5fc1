// The label buffer brought in line with the objects after a split: every object whose
// number moved gets its new number, and every split object its parts' numbers. Only the
// boxes of such objects are visited, so the cost stays with the objects that changed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/grains/grain_analysis.h"
#include "core/grains/touching_split.h"

namespace tessivar::core::grains {

// What became of one object of the labelling.
struct Renumbered {
  ObjectBox box;                           // its box
  std::uint32_t number = 0;                // its new number, when it was left whole
  const ObjectParts* parts = nullptr;      // its parts over the box, when it was split
  std::vector<std::uint32_t> partNumbers;  // and their new numbers, part 1 first
};

// `objects[i]` is what became of object i + 1. New numbers are never below old ones, as
// splitting only adds objects, which lets the boxes be rewritten from the last object to
// the first with no number read after it was written.
void RenumberLabels(std::span<std::uint32_t> labels, std::int32_t width,
                    std::span<const Renumbered> objects);

}  // namespace tessivar::core::grains
