// The exact Euclidean distance transform of a small mask: for every pixel of the mask,
// the squared distance from its centre to the nearest centre of a pixel outside it.
// Squares of whole numbers, so the values are exact and sort without ties of rounding.
//
// Separable (Felzenszwalb and Huttenlocher): first the distance to the nearest outside
// pixel of the same column, down and up the columns; then along each row the lower
// envelope of the parabolas (x - x')^2 + column distance(x')^2, in time linear in the row.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessivar::core::grains {

// `inside` holds width x height bytes, row-major, non-zero on the mask; the grid's own
// first and last rows and columns must be outside. Gives 0 outside the mask.
std::vector<std::int32_t> SquaredDistances(std::span<const std::uint8_t> inside, std::int32_t width,
                                           std::int32_t height);

}  // namespace tessivar::core::grains
