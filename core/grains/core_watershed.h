// The watershed of an object's distance transform from chosen cores, by flooding: from
// the cores, the pixels are taken deepest first (in the order they were reached among
// equally deep ones), and each takes its unclaimed neighbours into its own part. So every
// core grows its part downhill until it meets another's, and a maximum that is no chosen
// core goes whole to the first part that climbs into it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessivar::core::grains {

// The part (1 to seeds.size()) of every pixel of `order`, 0 elsewhere; seed i (its
// deepest pixel, a grid index) grows part i + 1. A pixel on the line between two parts
// goes to the part that reached it first. `order` is DeepestFirst(squared) of a grid
// `width` wide whose border is outside the object.
std::vector<std::uint32_t> GrowParts(std::span<const std::uint32_t> order,
                                     std::span<const std::int32_t> squared, std::int32_t width,
                                     std::span<const std::uint32_t> seeds);

}  // namespace tessivar::core::grains
