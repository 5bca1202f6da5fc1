// How many decimals a person reads in a grain table, in the window and on paper alike.
// The grain CSV keeps three throughout, for the figures to be worked on.
#pragma once

namespace tessivar::core::grains {

inline constexpr int kChalkShareDecimals = 3;  // per cent
inline constexpr int kLengthDecimals = 1;      // pixels
inline constexpr int kLengthMmDecimals = 2;

}  // namespace tessivar::core::grains
