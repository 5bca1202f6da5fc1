// The batch tool's output: one CSV row or one text line per input.
#pragma once

#include <string>
#include <string_view>

#include "app/measure/measure_input.h"
#include "file/sample_csv.h"

namespace tessivar::measure {

enum class OutputFormat { kCsv, kText };

// "input,picture,grain_pixels,chalk_pixels,chalk_degree,error", the sample columns of
// the grain analysis (core/grains/grain_csv.h), the sample details' columns in a run
// with --sample-info, and CRLF (file/sample_csv.h).
std::string CsvHeader(file::DetailColumns details = file::DetailColumns::kNone);

// One record, CRLF-terminated; empty counts, empty figures and the reason for a failed
// input.
std::string CsvRow(const InputResult& result,
                   file::DetailColumns details = file::DetailColumns::kNone);

// The input's name, a tab and the result line (or the reason; both, split by a tab, when
// the input was measured but an output could not be written), and LF; for a measured
// input a second such line with the sample's grain figures. In the interface language as
// UTF-8 (the CSV is the same in every language), and made safe for a terminal: control
// characters and bytes that are not UTF-8 appear escaped.
std::string TextLine(const InputResult& result);

}  // namespace tessivar::measure
