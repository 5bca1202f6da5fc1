// The details that name a sample (sample ID, variety, lot, operator, notes), and the
// small JSON file that keeps them beside its analysis file (NAME.tvr has
// NAME.sample.json), since the analysis file's own layout holds no such field.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file/write_outcome.h"

namespace tessivar::file {

// UTF-8 texts; any of them may be empty.
struct SampleDetails {
  std::string sampleId;
  std::string variety;
  std::string lot;
  std::string operatorName;
  std::string notes;

  bool Empty() const;
  friend bool operator==(const SampleDetails&, const SampleDetails&) = default;
};

// Each detail with its name in the CSV's columns and in the file, in the columns' order.
struct SampleDetailField {
  std::string_view name;
  std::string SampleDetails::*member;
};
inline constexpr std::array<SampleDetailField, 5> kSampleDetailFields = {{
    {"sample_id", &SampleDetails::sampleId},
    {"variety", &SampleDetails::variety},
    {"lot", &SampleDetails::lot},
    {"operator", &SampleDetails::operatorName},
    {"notes", &SampleDetails::notes},
}};

// The longest detail taken, in bytes, and the largest file read.
inline constexpr std::size_t kMaxSampleDetailBytes = 4000;
inline constexpr std::size_t kMaxSampleDetailsFileBytes = 64 * 1024;

// Empty, or why `text` cannot be a detail: not UTF-8, a zero byte, too long.
std::string SampleDetailProblem(std::string_view text);

// "a/b.sample.json" for "a/b.tvr": the name with its extension (after the last dot of
// the file name, when there is one) replaced.
std::filesystem::path SampleDetailsPathFor(const std::filesystem::path& analysisFile);

// The file's bytes: a JSON object of the five details as strings, UTF-8, one a line.
std::string SampleDetailsJson(const SampleDetails& details);

struct ParsedSampleDetails {
  std::optional<SampleDetails> details;  // set when the text is a sound file
  std::string error;                     // why not, naming the byte where it went wrong
};

// Reads the file's text: one JSON object whose members are strings; the five details
// by name, other names ignored. Refuses anything else (another value, a member twice,
// a detail that SampleDetailProblem refuses, text after the object).
ParsedSampleDetails ParseSampleDetails(std::string_view json);

enum class SampleDetailsRead { kRead, kMissing, kRefused };

struct SampleDetailsFile {
  SampleDetailsRead outcome = SampleDetailsRead::kMissing;
  SampleDetails details;
  std::string reason;  // for kRefused: "is not a regular file", "is damaged: ..."
};

// The details kept at `path`: kMissing when there is no file, kRefused for one that is
// not a regular file, cannot be read, is larger than kMaxSampleDetailsFileBytes or is
// damaged.
SampleDetailsFile ReadSampleDetailsFile(const std::filesystem::path& path);

// Writes `details` to `path` as the analysis files are written (ReplaceFileContents).
WriteOutcome WriteSampleDetailsFile(const std::filesystem::path& path,
                                    const SampleDetails& details);

}  // namespace tessivar::file
