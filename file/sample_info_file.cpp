/*
 * Turns CSV text into a map from input name to sample details, and looks an input up in it. The
 * header is resolved first into a list of member pointers, one per column, and each later row is
 * stored through that list, which is why the columns may come in any order. The first problem ends
 * the reading: its message comes back through the `error` parameters and the result then holds no
 * info, not even the rows read before it.
 */
#include "file/sample_info_file.h"

#include <algorithm>
#include <new>
#include <vector>

#include "file/csv_records.h"
#include "file/regular_file.h"
#include "file/utf8_text.h"

namespace tessivar::file {
namespace {

constexpr std::string_view kInputColumn = "input";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A header's name as it is meant: spaces around it and the case of its letters do not
// count, as a spreadsheet's header is typed by hand.
std::string Plain(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // A name of nothing but spaces ends here, so the substr below can count on both searches finding
  // a character.
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  std::string plain(name);
  // Changes ASCII letters only, whatever the locale: " Sample_ID " comes out as "sample_id".
  std::transform(plain.begin(), plain.end(), plain.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return plain;
}

std::string OnLine(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// What each column holds: the input, a detail, by their position.
struct Columns {
  std::size_t input = 0;
  // Holds one entry per header column, so an index into a row's fields is also an index here.
  std::vector<std::string SampleDetails::*> members;  // nullptr for the input's column
};

std::optional<Columns> ReadHeader(const std::vector<std::string>& names, std::string& error) {
  Columns columns;
  bool input = false;
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = Plain(names[i]);
    // Names are compared after Plain, so "Lot" and " lot" count as the same column.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      error = OnLine(1, "the column \"" + name + "\" is named twice");
      return std::nullopt;
    }
    seen.push_back(name);
    if (name == kInputColumn) {
      columns.input = i;
      // The null entry keeps the later columns in step with their positions in the header.
      columns.members.push_back(nullptr);
      input = true;
      continue;
    }
    const auto field = std::find_if(kSampleDetailFields.begin(), kSampleDetailFields.end(),
                                    [&](const SampleDetailField& f) { return f.name == name; });
    if (field == kSampleDetailFields.end()) {
      error = OnLine(1, "\"" + name +
                            "\" is not a column of sample information (input, sample_id, "
                            "variety, lot, operator, notes)");
      return std::nullopt;
    }
    columns.members.push_back(field->member);
  }
  if (!input) {
    error = OnLine(1, "the header names no \"input\" column");
    return std::nullopt;
  }
  return columns;
}

bool ReadRow(const std::vector<std::string>& fields, const Columns& columns, std::size_t line,
             SampleInfo& info, std::string& error) {
  // This check has to come before any indexing: columns.input and members[i] are header positions
  // and would run past the end of a shorter row.
  if (fields.size() != columns.members.size()) {
    error = OnLine(line, "the row has " + std::to_string(fields.size()) + " fields, the header " +
                             std::to_string(columns.members.size()));
    return false;
  }
  const std::string& input = fields[columns.input];
  if (input.empty()) {
    error = OnLine(line, "the input is empty");
    return false;
  }
  // A detail whose column the header leaves out stays an empty string.
  SampleDetails details;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (columns.members[i] == nullptr) continue;
    if (const std::string problem = SampleDetailProblem(fields[i]); !problem.empty()) {
      error = OnLine(line, "a detail " + problem);
      return false;
    }
    details.*columns.members[i] = fields[i];
  }
  // emplace changes nothing when the key is there already, so a repeated input is detected without
  // overwriting the first row. Keys are compared by their bytes: "a.tvr" and "A.tvr" are two
  // inputs.
  if (!info.byInput.emplace(input, std::move(details)).second) {
    error = OnLine(line, "the input \"" + input + "\" has a row already");
    return false;
  }
  return true;
}

ParsedSampleInfo Parse(std::string_view csv) {
  // The mark is valid UTF-8, so the check below would let it through; left in place it would
  // become part of the first column's name, and "input" there would not be recognised.
  if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    csv.remove_prefix(kByteOrderMark.size());
  if (const std::size_t bad = Utf8ErrorAt(csv); bad != std::string_view::npos) {
    return {std::nullopt,
            "it is not UTF-8 (byte " + std::to_string(bad) + "); save it as \"CSV UTF-8\""};
  }
  CsvRecords records(csv);
  std::vector<std::string> fields;
  if (!records.Next(fields)) {
    return {std::nullopt,
            records.Error().empty() ? "it is empty" : OnLine(records.Line(), records.Error())};
  }
  std::string error;
  const std::optional<Columns> columns = ReadHeader(fields, error);
  if (!columns) return {std::nullopt, error};
  SampleInfo info;
  while (records.Next(fields)) {
    // A blank line shows up as one empty field. Without this skip it would be refused for its
    // field count or, under a header of just "input", for an empty input.
    if (fields.size() == 1 && fields[0].empty()) continue;
    if (!ReadRow(fields, *columns, records.Line(), info, error)) return {std::nullopt, error};
  }
  // Next returns false both at the end of the text and at a damaged record; only Error tells the
  // two apart.
  if (!records.Error().empty()) return {std::nullopt, OnLine(records.Line(), records.Error())};
  return {std::move(info), {}};
}

}  // namespace

ParsedSampleInfo ParseSampleInfo(std::string_view csv) {
  try {
    return Parse(csv);
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "not enough memory to read it"};
  }
}

ParsedSampleInfo ReadSampleInfoFile(const std::filesystem::path& path) {
  const SmallFile file = ReadSmallFile(path, kMaxSampleInfoFileBytes);
  if (file.outcome != SmallFileRead::kRead) {
    return {std::nullopt, "it " + SmallFileReason(file.outcome, kMaxSampleInfoFileBytes)};
  }
  return ParseSampleInfo(file.bytes);
}

// The pointer leads into the map of `info`, so it must not be used after `info` is gone.
const SampleDetails* DetailsOf(const SampleInfo& info, std::string_view input) {
  if (const auto found = info.byInput.find(input); found != info.byInput.end()) {
    return &found->second;
  }
  const std::size_t slash = input.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  // "run1/a.tvr" falls back to the row "a.tvr", and so does "run2/a.tvr": both then share its
  // details.
  const auto named = info.byInput.find(input.substr(slash + 1));
  return named == info.byInput.end() ? nullptr : &named->second;
}

}  // namespace tessivar::file
