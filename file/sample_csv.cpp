/*
 * Builds the header and the rows of the sample CSV as text. Columns line up only if the header and
 * all rows of a file are made with the same DetailColumns, as both walk kSampleDetailFields in the
 * same order. A part the row does not have leaves its columns empty instead of dropping them.
 */
#include "file/sample_csv.h"

#include "core/grains/grain_csv.h"
#include "core/result_line.h"

namespace tessivar::file {

using core::grains::CsvField;

std::string SampleCsvHeader(DetailColumns details) {
  std::string header = "input,picture,grain_pixels,chalk_pixels,chalk_degree,error," +
                       core::grains::SampleCsvHeader();
  if (details == DetailColumns::kAtTheEnd) {
    for (const SampleDetailField& field : kSampleDetailFields) {
      header += ',';
      header += field.name;
    }
  }
  return header + "\r\n";
}

std::string SampleCsvLine(const SampleCsvRow& row, DetailColumns details) {
  std::string line = CsvField(row.input) + ',' + CsvField(row.picture) + ',';
  if (row.count) {
    line += std::to_string(row.count->grainPixels) + ',' + std::to_string(row.count->chalkPixels) +
            ',' + core::FormatFixed3(core::ChalkDegree(*row.count), 0) + ',';
  } else {
    // Three empty fields, each with the comma that follows it, in place of the three counts above.
    line += ",,,";
  }
  line += CsvField(row.error);
  line += ',';
  line += row.figures ? core::grains::SampleCsvFields(*row.figures)
                      : core::grains::EmptySampleCsvFields();
  if (details == DetailColumns::kAtTheEnd) {
    for (const SampleDetailField& field : kSampleDetailFields) {
      line += ',';
      // The comma is already written, so a row without details keeps its column count.
      if (row.details) line += CsvField(row.details->*field.member);
    }
  }
  return line + "\r\n";
}

}  // namespace tessivar::file
