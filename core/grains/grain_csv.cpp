#include "core/grains/grain_csv.h"

#include <array>
#include <charconv>

namespace tessivar::core {
namespace {

// In double quotes, inner quotes doubled, when it holds a comma, a quote, CR or LF.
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

std::string Fixed(double value, int decimals) {
  std::array<char, 64> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(digits.data(), result.ptr);
}

std::string Fixed3(double value) {
  return Fixed(value, 3);
}

std::string Fixed3(const std::optional<double>& value) {
  return value ? Fixed3(*value) : std::string();
}

}  // namespace

std::string_view StatusName(ObjectStatus status) {
  switch (status) {
    case ObjectStatus::kGrain:
      return "grain";
    case ObjectStatus::kEdge:
      return "edge";
    case ObjectStatus::kSpeck:
      return "speck";
    case ObjectStatus::kCluster:
      return "cluster";
  }
  return "grain";
}

std::string GrainCsvHeader() {
  return "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,"
         "width_mm\r\n";
}

std::string GrainCsvRows(std::string_view input, const GrainAnalysis& analysis) {
  const std::string name = CsvField(input);
  std::string rows;
  for (const GrainObject& object : analysis.objects) {
    rows += name + ',' + std::to_string(object.number) + ',' +
            std::string(StatusName(object.status)) + ',' + std::to_string(object.x) + ',' +
            std::to_string(object.y) + ',' + std::to_string(object.area) + ',' +
            std::to_string(object.chalkArea) + ',' + Fixed(object.chalkShare, 4) + ',';
    if (object.status == ObjectStatus::kGrain) rows += object.chalky ? "1" : "0";
    rows += ',' + Fixed3(object.length) + ',' + Fixed3(object.width) + ',' +
            Fixed3(object.lengthMm) + ',' + Fixed3(object.widthMm) + "\r\n";
  }
  return rows;
}

}  // namespace tessivar::core
