/*
 * Turns a sample's figures and its list of objects into CSV text. One table pairs each sample
 * column's name with the function that reads its field; the header, the filled fields and the
 * empty fields are all joined from it, so they agree in number and order. The object rows have no
 * such table: their fields are listed by hand and must match the text in GrainCsvHeader. The
 * input's name goes into a row as it is given, so the caller passes it through CsvField first.
 */
#include "core/grains/grain_csv.h"

#include <optional>

#include "core/result_line.h"

namespace tessivar::core::grains {
namespace {

// The sample columns in order, and how each field is read from the figures.
struct SampleColumn {
  std::string_view name;
  // A plain function pointer is enough because the lambdas in the table capture nothing, and it
  // lets the table be constexpr.
  std::string (*field)(const SampleFigures&);
};

std::string Count(std::int64_t value) {
  return std::to_string(value);
}

// An absent value still yields a string, so its comma is written and the later columns stay in
// place.
std::string Figure(const std::optional<double>& value) {
  return value ? FormatFixed3(*value, 0) : std::string();
}

// Constant, so it is ready before any static object of another file reads it.
constexpr SampleColumn kSampleColumns[] = {
    {"grains", [](const SampleFigures& f) { return Count(f.grains); }},
    {"chalky_grains", [](const SampleFigures& f) { return Count(f.chalkyGrains); }},
    {"chalky_grain_rate", [](const SampleFigures& f) { return Figure(f.chalkyGrainRate); }},
    {"chalk_size", [](const SampleFigures& f) { return Figure(f.chalkSize); }},
    {"chalkiness_degree", [](const SampleFigures& f) { return Figure(f.chalkinessDegree); }},
    {"area_chalkiness", [](const SampleFigures& f) { return Figure(f.areaChalkiness); }},
    {"mean_length", [](const SampleFigures& f) { return Figure(f.meanLength); }},
    {"mean_width", [](const SampleFigures& f) { return Figure(f.meanWidth); }},
    {"mean_length_width_ratio", [](const SampleFigures& f) { return Figure(f.meanRatio); }},
    {"mean_length_mm", [](const SampleFigures& f) { return Figure(f.meanLengthMm); }},
    {"mean_width_mm", [](const SampleFigures& f) { return Figure(f.meanWidthMm); }},
    {"dpi", [](const SampleFigures& f) { return Figure(f.dotsPerInch); }},
    {"edge_objects", [](const SampleFigures& f) { return Count(f.edgeObjects); }},
    {"specks", [](const SampleFigures& f) { return Count(f.specks); }},
    {"clusters", [](const SampleFigures& f) { return Count(f.clusters); }},
    {"cluster_grains", [](const SampleFigures& f) { return Count(f.clusterGrains); }},
    {"reference_area", [](const SampleFigures& f) { return Count(f.referenceArea); }},
    {"split_grains", [](const SampleFigures& f) { return Count(f.splitGrains); }},
};

template <class Field>
std::string JoinSampleColumns(Field field) {
  std::string text;
  for (const SampleColumn& column : kSampleColumns) {
    // The address tells the first column from the rest, so n columns get n - 1 commas even when
    // every field is empty.
    if (&column != kSampleColumns) text += ',';
    text += field(column);
  }
  return text;
}

// The fields stand in the order of GrainCsvHeader; one added or moved here needs the same change
// there. A chalk share of 0.125 is written as 12.500.
std::string GrainRow(std::string_view inputField, const GrainObject& object) {
  const bool grain = object.status == ObjectStatus::kGrain;
  std::string row(inputField);
  for (const std::string& field :
       {Count(object.number), std::string(StatusName(object.status)), Count(object.x),
        Count(object.y), Count(object.area), Count(object.chalkArea),
        FormatFixed3(100.0 * object.chalkShare, 0),
        grain ? std::string(object.chalky ? "1" : "0") : std::string(),
        FormatFixed3(object.length, 0), FormatFixed3(object.width, 0), Figure(object.lengthMm),
        Figure(object.widthMm), object.group != 0 ? Count(object.group) : std::string()}) {
    row += ',';
    row += field;
  }
  row += "\r\n";
  return row;
}

}  // namespace

std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    // An inner quote is written twice: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string SampleCsvHeader() {
  return JoinSampleColumns([](const SampleColumn& column) { return std::string(column.name); });
}

std::string SampleCsvFields(const SampleFigures& figures) {
  return JoinSampleColumns([&](const SampleColumn& column) { return column.field(figures); });
}

// With the table's 18 columns this gives 17 commas and nothing else.
std::string EmptySampleCsvFields() {
  return JoinSampleColumns([](const SampleColumn&) { return std::string(); });
}

std::string GrainCsvHeader() {
  return "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,"
         "width_mm,group\r\n";
}

std::string GrainCsvRows(std::string_view inputField, std::span<const GrainObject> objects) {
  std::string rows;
  for (const GrainObject& object : objects) rows += GrainRow(inputField, object);
  return rows;
}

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
  // Reached only when the value is none of the cases above.
  return "grain";
}

}  // namespace tessivar::core::grains
