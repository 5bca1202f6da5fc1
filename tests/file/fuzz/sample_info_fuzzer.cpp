// Feeds arbitrary bytes to the reader of the batch tool's sample information. Every file
// it accepts has inputs that are not empty and details that pass the detail rules, and
// reads back the same once its rows are written out again as CSV; every CSV text its
// records reader accepts reads back the same from its records written out again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/grains/grain_csv.h"
#include "file/csv_records.h"
#include "file/sample_info_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using tessivar::core::grains::CsvField;
using tessivar::file::kSampleDetailFields;
using tessivar::testing::FuzzCheck;

std::string Written(const std::vector<std::vector<std::string>>& records) {
  std::string text;
  for (const auto& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) text += (i ? "," : "") + CsvField(record[i]);
    text += "\r\n";
  }
  return text;
}

void CheckRecords(std::string_view text) {
  tessivar::file::CsvRecords reader(text);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  while (reader.Next(fields)) records.push_back(fields);
  if (!reader.Error().empty()) return;
  const std::string written = Written(records);
  tessivar::file::CsvRecords again(written);
  std::vector<std::vector<std::string>> reread;
  while (again.Next(fields)) reread.push_back(fields);
  FuzzCheck(again.Error().empty() && reread == records, "records written out read back otherwise");
}

void CheckSampleInfo(std::string_view text) {
  const tessivar::file::ParsedSampleInfo parsed = tessivar::file::ParseSampleInfo(text);
  FuzzCheck(parsed.info.has_value() == parsed.error.empty(), "a refusal without a reason");
  if (!parsed.info) return;
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"input"});
  for (const auto& field : kSampleDetailFields) rows.back().emplace_back(field.name);
  for (const auto& [input, details] : parsed.info->byInput) {
    FuzzCheck(!input.empty(), "an accepted row without its input");
    rows.push_back({input});
    for (const auto& field : kSampleDetailFields) {
      FuzzCheck(tessivar::file::SampleDetailProblem(details.*field.member).empty(),
                "an accepted detail breaks the detail rules");
      rows.back().push_back(details.*field.member);
    }
  }
  const tessivar::file::ParsedSampleInfo again = tessivar::file::ParseSampleInfo(Written(rows));
  FuzzCheck(again.info && again.info->byInput == parsed.info->byInput,
            "sample information written out reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRecords(text);
  CheckSampleInfo(text);
  return 0;
}
