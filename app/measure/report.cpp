#include "app/measure/report.h"

#include "core/result_line.h"
#include "platform/qt/code_page.h"
#include "platform/qt/shown_text.h"

namespace tessivar::measure {
std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvHeader() {
  return "input,picture,grain_pixels,chalk_pixels,chalk_degree,error\r\n";
}

std::string CsvRow(const InputResult& result) {
  std::string row = CsvField(platform::qt::ToUtf8(result.input)) + ',' +
                    CsvField(platform::qt::ToUtf8(result.picture)) + ',';
  if (result.count) {
    row += std::to_string(result.count->grainPixels) + ',' +
           std::to_string(result.count->chalkPixels) + ',' +
           core::FormatFixed3(core::ChalkDegree(*result.count), 0) + ',';
  } else {
    row += ",,,";
  }
  row += CsvField(platform::qt::ToUtf8(result.error));
  row += "\r\n";
  return row;
}

std::string TextLine(const InputResult& result) {
  const QString detail = result.error.isEmpty() ? platform::qt::ShownFromGbk(result.resultLine)
                                                : platform::qt::Shown(result.error);
  return platform::qt::ToUtf8(result.input) + '\t' + platform::qt::ToUtf8(detail) + '\n';
}

}  // namespace tessivar::measure
