// The sample CSV of the batch tool, one row per input: the count's columns, the grain
// analysis's sample figures, and the sample details' columns only in a run that has
// sample details, so a run without them gives the same bytes as before they existed.
// The window's workbook takes its picture's row from here too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/chalk_count.h"
#include "core/grains/grain_analysis.h"
#include "file/sample_details.h"

namespace tessivar::file {

enum class DetailColumns { kNone, kAtTheEnd };

struct SampleCsvRow {
  std::string_view input;    // the input's name as given, bytes
  std::string_view picture;  // the picture measured, bytes
  std::optional<core::ChalkCount> count{};
  std::string_view error;                        // UTF-8; empty when there is none
  const core::SampleFigures* figures = nullptr;  // when the grain analysis ran
  const SampleDetails* details = nullptr;        // when the input has details
};

// "input,picture,grain_pixels,chalk_pixels,chalk_degree,error," the sample columns,
// with DetailColumns::kAtTheEnd ",sample_id,variety,lot,operator,notes", and CRLF.
std::string SampleCsvHeader(DetailColumns details);

// One record, CRLF-terminated: empty counts, figures and details where there are none.
std::string SampleCsvLine(const SampleCsvRow& row, DetailColumns details);

}  // namespace tessivar::file
