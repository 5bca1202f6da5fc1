// The grain analysis as CSV text: the sample's figures as fields that follow a row's own,
// and one row per object. Figures have three decimals, an absent figure is an empty
// field, counts are whole numbers; rows end in CRLF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/grains/grain_analysis.h"

namespace tessivar::core::grains {

// `field` quoted as RFC 4180 asks: in double quotes, with inner quotes doubled, when it
// holds a comma, a quote, CR or LF; unchanged otherwise.
std::string CsvField(std::string_view field);

// "grains,chalky_grains,...,reference_area": the sample columns, no line end.
std::string SampleCsvHeader();

// The figures in the header's order, separated by commas.
std::string SampleCsvFields(const SampleFigures& figures);

// As many empty fields as SampleCsvFields gives, for a row without figures.
std::string EmptySampleCsvFields();

// "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,
// width_mm,group" and CRLF.
std::string GrainCsvHeader();

// One row per object, by number. `inputField` is the input's name as a CSV field (quoted
// where it must be). The chalk share is a percentage; chalky is 1 or 0 for grains and
// empty for the objects left out; the group is empty for an object never split.
std::string GrainCsvRows(std::string_view inputField, std::span<const GrainObject> objects);

// "grain", "edge", "speck" or "cluster".
std::string_view StatusName(ObjectStatus status);

}  // namespace tessivar::core::grains
