// The result line: grain pixels, chalk pixels and the chalk degree, as GBK bytes.
#pragma once

#include <string>

#include "core/chalk_count.h"

namespace tessivar::core {

// Chalk pixels as a percentage of grain pixels: the quotient rounded to a double, then
// multiplied by 100.0. grainPixels must not be 0.
double ChalkDegree(const ChalkCount& count);

// `value` with three decimals, rounded to nearest, padded on the left with spaces to
// `minWidth` characters ("%5.3f" for a width of 5). Independent of the C locale.
std::string FormatFixed3(double value, int minWidth);

// "米粒共： G 单位,垩白共： C 单位,垩白度为： R%！" in GBK, with R from ChalkDegree.
std::string ResultLine(const ChalkCount& count);

}  // namespace tessivar::core
