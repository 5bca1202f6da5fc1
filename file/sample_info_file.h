// The sample information a lab gives the batch tool (--sample-info FILE.csv): a CSV
// file, UTF-8, whose header names an `input` column and any of the detail columns
// (sample_id, variety, lot, operator, notes) in any order, and one row per input.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "file/sample_details.h"

namespace tessivar::file {

// The largest file read.
inline constexpr std::size_t kMaxSampleInfoFileBytes = 32 * 1024 * 1024;

struct SampleInfo {
  // By the `input` field: an input as given, or its file name.
  std::map<std::string, SampleDetails, std::less<>> byInput;
};

struct ParsedSampleInfo {
  std::optional<SampleInfo> info;  // set when the text is sound
  std::string error;               // why not, naming the line
};

// Reads the file's text (a byte-order mark at its start is left out). Refuses text that
// is not UTF-8, damaged CSV, a header without `input` or with another column or one
// twice, a row with another number of fields than the header, an empty or repeated
// input, and a detail SampleDetailProblem refuses. Empty lines are skipped.
ParsedSampleInfo ParseSampleInfo(std::string_view csv);

// The file at `path` read as ParseSampleInfo reads it; refused also when it is not a
// regular file, cannot be read or is larger than kMaxSampleInfoFileBytes.
ParsedSampleInfo ReadSampleInfoFile(const std::filesystem::path& path);

// The details of `input` (its bytes as given): the row of the input itself, else the
// row of its file name (what follows its last '/'); nothing without either.
const SampleDetails* DetailsOf(const SampleInfo& info, std::string_view input);

}  // namespace tessivar::file
