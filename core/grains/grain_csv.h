// The grain table as CSV, one row per object of each input: what the batch tool's
// --grains file holds and what the window's grain table exports. RFC 4180 records with
// CRLF line ends; figures with three decimals, in the C locale whatever the program's.
#pragma once

#include <string>
#include <string_view>

#include "core/grains/grain_analysis.h"

namespace tessivar::core {

// "grain", "edge", "speck" or "cluster".
std::string_view StatusName(ObjectStatus status);

// "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,
// width_mm" and CRLF.
std::string GrainCsvHeader();

// One record per object of `analysis`, in object order. `input` (UTF-8) names the input
// in the first column. chalk_share is a fraction (0-1) with four decimals, so a share
// just under the chalky limit reads as under it; chalky is 1 or 0 for grains and
// empty for left-out objects; the mm columns are empty without a resolution.
std::string GrainCsvRows(std::string_view input, const GrainAnalysis& analysis);

}  // namespace tessivar::core
