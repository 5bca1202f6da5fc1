#include "app/measure/report.h"

#include "app/measure/byte_names.h"
#include "app/measure/sample_text.h"
#include "file/sample_csv.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"

namespace tessivar::measure {

std::string CsvHeader(file::DetailColumns details) {
  return file::SampleCsvHeader(details);
}

std::string CsvRow(const InputResult& result, file::DetailColumns details) {
  // Names as the system spells them, so a name that is not UTF-8 still matches its file.
  const std::string input = NameBytes(result.input);
  const std::string picture = NameBytes(result.picture);
  const std::string error = interface_text::ToUtf8(result.error);
  return file::SampleCsvLine({.input = input,
                              .picture = picture,
                              .count = result.count,
                              .error = error,
                              .figures = result.grains ? &result.grains->sample : nullptr,
                              .details = result.details ? &*result.details : nullptr},
                             details);
}

std::string TextLine(const InputResult& result) {
  const std::string input = TerminalText(result.input);
  std::string line = input + '\t';
  if (result.count) line += interface_text::ToUtf8(interface_text::ShownFromGbk(result.resultLine));
  if (result.count && !result.error.isEmpty()) line += '\t';
  if (!result.error.isEmpty()) line += TerminalText(interface_text::Shown(result.error));
  line += '\n';
  if (result.grains) {
    const std::string sample = SampleTextLine(result.grains->sample);
    line += input + '\t' +
            interface_text::ToUtf8(interface_text::Shown(QString::fromStdString(sample))) + '\n';
  }
  return line;
}

}  // namespace tessivar::measure
