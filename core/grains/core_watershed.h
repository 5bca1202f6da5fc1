// The watershed of an object's distance transform from chosen cores: the pixels are
// flooded deepest first, each joining what its neighbours already taken belong to, so
// every core grows its part downhill until it meets another core's part. A maximum that
// is no chosen core is taken whole by the first part that reaches it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessivar::core::grains {

// The part (1 to seeds.size()) of every pixel of `order`, 0 elsewhere; seed i (its
// deepest pixel, a grid index) grows part i + 1. A pixel on the line between two parts
// goes to the part of its deepest neighbour already taken (the first in raster order
// among equally deep ones), which is the part whose flood reached it first. `order` is
// DeepestFirst(squared) of a grid `width` wide whose border is outside the object.
std::vector<std::uint32_t> GrowParts(std::span<const std::uint32_t> order,
                                     std::span<const std::int32_t> squared, std::int32_t width,
                                     std::span<const std::uint32_t> seeds);

}  // namespace tessivar::core::grains
