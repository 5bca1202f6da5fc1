/*
 * Turns one InputResult into text, either a CSV record or lines for a terminal. Both forms treat
 * the count and the grains as optional parts, so a failed or partly finished input still gets its
 * output. The CSV keeps the raw bytes of names, while the text form passes names and errors
 * through TerminalText.
 */
#include "app/measure/report.h"

#include "app/measure/byte_names.h"
#include "app/measure/sample_text.h"
#include "core/grains/grain_csv.h"
#include "core/result_line.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"

namespace tessivar::measure {

using core::grains::CsvField;

std::string CsvHeader() {
  return "input,picture,grain_pixels,chalk_pixels,chalk_degree,error," +
         core::grains::SampleCsvHeader() + "\r\n";
}

std::string CsvRow(const InputResult& result) {
  // Names as the system spells them, so a name that is not UTF-8 still matches its file.
  std::string row =
      CsvField(NameBytes(result.input)) + ',' + CsvField(NameBytes(result.picture)) + ',';
  if (result.count) {
    row += std::to_string(result.count->grainPixels) + ',' +
           std::to_string(result.count->chalkPixels) + ',' +
           core::FormatFixed3(core::ChalkDegree(*result.count), 0) + ',';
  } else {
    // Three commas close the three empty count fields, so the error stays in the sixth column.
    row += ",,,";
  }
  row += CsvField(interface_text::ToUtf8(result.error));
  row += ',';
  row += result.grains ? core::grains::SampleCsvFields(result.grains->sample)
                       : core::grains::EmptySampleCsvFields();
  row += "\r\n";
  return row;
}

std::string TextLine(const InputResult& result) {
  const std::string input = TerminalText(result.input);
  std::string line = input + '\t';
  if (result.count) line += interface_text::ToUtf8(interface_text::ShownFromGbk(result.resultLine));
  if (result.count && !result.error.isEmpty()) line += '\t';
  if (!result.error.isEmpty()) line += TerminalText(interface_text::Shown(result.error));
  line += '\n';
  // This line depends on the grains alone, and repeats the name so that it can be read or filtered
  // by itself.
  if (result.grains) {
    const std::string sample = SampleTextLine(result.grains->sample);
    line += input + '\t' +
            interface_text::ToUtf8(interface_text::Shown(QString::fromStdString(sample))) + '\n';
  }
  return line;
}

}  // namespace tessivar::measure
