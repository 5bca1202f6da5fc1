// Small hand-drawn canvases for tests: one character a pixel, one string a row.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/picture_canvas.h"

namespace tessivar::testing {

// '.' background 0x000000, '#' grain 0x00808080, 'W' chalk 0x00F0F0F0, 'c' cyan mark,
// 'w' white mark; other characters as given in `extra`. All rows must be equally long.
core::PictureCanvas AsciiCanvas(const std::vector<std::string>& rows,
                                const std::map<char, core::ColorWord>& extra = {});

// The canvas drawn back with the same characters ('?' for any other colour).
std::vector<std::string> AsciiOf(const core::PictureCanvas& canvas,
                                 const std::map<char, core::ColorWord>& extra = {});

}  // namespace tessivar::testing
