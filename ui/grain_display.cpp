/*
 * Turns the records of a grain analysis into what the window displays: the sample line, the marks,
 * the table's cells and their sort keys. GrainViewOf hands over a pointer to the results, and
 * AnalysisResults then makes each text or key from the record when asked, caching nothing. The
 * Column enum ties headings, cells and keys together by index, while StatusText and KindOf decide
 * how a record's status reads and how it is marked. The analysis must therefore stay alive for as
 * long as the view is in use.
 */
#include "ui/grain_display.h"

#include <array>
#include <charconv>

#include "core/grains/table_decimals.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

using core::grains::kChalkShareDecimals;
using core::grains::kLengthDecimals;
using core::grains::kLengthMmDecimals;
using platform::GrainMarkKind;

// The decimal sign is a point whatever the locale. to_chars writes no terminating zero, so the
// length comes from result.ptr. Fixed(12.5, 3) gives "12.500"; the value with its decimals has to
// fit the 64 characters.
std::string Fixed(double value, int decimals) {
  std::array<char, 64> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(digits.data(), result.ptr);
}

// The value is already in percent and is not scaled here: 12.5 gives "12.500%".
std::string Percent(const std::optional<double>& value) {
  return value ? Fixed(*value, 3) + '%' : std::string(texts::kSampleNone);
}

// "；未计入 4 个：边缘 1，碎屑 2，粘连 1", naming only the reasons that occur.
std::string LeftOutPart(const core::SampleFigures& sample) {
  const std::int64_t leftOut = sample.edgeObjects + sample.specks + sample.clusters;
  if (leftOut == 0) return {};
  std::string part = std::string(texts::kSampleLeftOut) + std::to_string(leftOut) +
                     std::string(texts::kSampleLeftOutUnit);
  // Cleared only once a reason has been written, so the separator never leads. With edge 0, specks
  // 2 and clusters 1, the edge is skipped, the specks follow without a separator and the clusters
  // with one.
  bool first = true;
  const std::array<std::pair<std::string_view, std::int64_t>, 3> reasons = {{
      {texts::kSampleEdge, sample.edgeObjects},
      {texts::kSampleSpecks, sample.specks},
      {texts::kSampleClusters, sample.clusters},
  }};
  for (const auto& [word, count] : reasons) {
    if (count == 0) continue;
    if (!first) part += texts::kSampleSeparator;
    part += std::string(word) + std::to_string(count);
    first = false;
  }
  return part;
}

std::string_view StatusWord(core::ObjectStatus status) {
  switch (status) {
    case core::ObjectStatus::kGrain:
      return texts::kStatusGrain;
    case core::ObjectStatus::kEdge:
      return texts::kStatusEdge;
    case core::ObjectStatus::kSpeck:
      return texts::kStatusSpeck;
    case core::ObjectStatus::kCluster:
      return texts::kStatusCluster;
  }
  // Reached only by a value outside the four enumerators. With no default label above, compilers
  // can warn when a new status lacks its case.
  return texts::kStatusGrain;
}

// "粘连3粒" for a cluster, the plain word otherwise.
std::string StatusText(const core::GrainObject& object) {
  std::string text(StatusWord(object.status));
  if (object.status == core::ObjectStatus::kCluster) {
    text += std::to_string(object.estimatedGrains) + std::string(texts::kClusterGrainsUnit);
  }
  return text;
}

// The status is tested first, so an edge object with `chalky` set is still marked as left out.
GrainMarkKind KindOf(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return GrainMarkKind::kLeftOut;
  return object.chalky ? GrainMarkKind::kChalkyGrain : GrainMarkKind::kSoundGrain;
}

// An enumerator's position is the table's column index, cast straight from std::size_t below. A
// new column needs the same place here and in kHeadings, a higher count there, and a case in both
// CellText and SortKey.
enum class Column {
  kNumber,
  kStatus,
  kArea,
  kChalkShare,
  kChalky,
  kLength,
  kWidth,
  kLengthMm,
  kWidthMm,
};

constexpr std::array<std::string_view, 9> kHeadings = {
    texts::kHeadingNumber,     texts::kHeadingStatus,   texts::kHeadingArea,
    texts::kHeadingChalkShare, texts::kHeadingChalky,   texts::kHeadingLength,
    texts::kHeadingWidth,      texts::kHeadingLengthMm, texts::kHeadingWidthMm};

// A figure not known sorts before every known one.
constexpr double kUnknown = -1.0;

std::string FigureText(const std::optional<double>& value, int decimals) {
  return value ? Fixed(*value, decimals) : std::string();
}

std::string ChalkyText(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return {};
  return std::string(object.chalky ? texts::kYes : texts::kNo);
}

// In ascending order objects that are not single grains come first (-1), then sound grains (0),
// then chalky ones (1).
double ChalkyKey(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return kUnknown;
  return object.chalky ? 1.0 : 0.0;
}

}  // namespace

std::string SampleLine(const core::SampleFigures& sample) {
  return std::string(texts::kSampleGrains) + std::to_string(sample.grains) +
         std::string(texts::kSampleChalkyGrains) + std::to_string(sample.chalkyGrains) +
         std::string(texts::kSampleRate) + Percent(sample.chalkyGrainRate) +
         std::string(texts::kSampleSize) + Percent(sample.chalkSize) +
         std::string(texts::kSampleDegree) + Percent(sample.chalkinessDegree) + LeftOutPart(sample);
}

// `object` counts from 0 and must be below ObjectCount(); the mark bears the record's own number
// instead.
platform::GrainMark AnalysisResults::MarkOf(std::size_t object) const {
  const core::GrainObject& record = analysis_.objects[object];
  return {record.number, KindOf(record), record.box};
}

std::string AnalysisResults::ReasonOf(std::size_t object) const {
  const core::GrainObject& record = analysis_.objects[object];
  if (record.status == core::ObjectStatus::kGrain) return {};
  return StatusText(record);
}

std::size_t AnalysisResults::ColumnCount() const {
  return kHeadings.size();
}

std::string AnalysisResults::Heading(std::size_t column) const {
  return column < kHeadings.size() ? std::string(kHeadings[column]) : std::string();
}

std::string AnalysisResults::CellText(std::size_t object, std::size_t column) const {
  const core::GrainObject& record = analysis_.objects[object];
  switch (static_cast<Column>(column)) {
    case Column::kNumber:
      return std::to_string(record.number);
    case Column::kStatus:
      return StatusText(record);
    case Column::kArea:
      return std::to_string(record.area);
    case Column::kChalkShare:
      // The record holds a fraction: 0.125 is shown as 12.5, to kChalkShareDecimals places.
      // SortKey leaves it unscaled, since the order is the same.
      return Fixed(record.chalkShare * 100, kChalkShareDecimals);
    case Column::kChalky:
      return ChalkyText(record);
    case Column::kLength:
      return Fixed(record.length, kLengthDecimals);
    case Column::kWidth:
      return Fixed(record.width, kLengthDecimals);
    case Column::kLengthMm:
      return FigureText(record.lengthMm, kLengthMmDecimals);
    case Column::kWidthMm:
      return FigureText(record.widthMm, kLengthMmDecimals);
  }
  return {};
}

// Sorting goes by figures because as texts "10" would come before "9".
double AnalysisResults::SortKey(std::size_t object, std::size_t column) const {
  const core::GrainObject& record = analysis_.objects[object];
  switch (static_cast<Column>(column)) {
    case Column::kNumber:
      return record.number;
    case Column::kStatus:
      // Rows sort by the enumerators' values, not by the words shown, so reordering ObjectStatus
      // changes this column's order.
      return static_cast<double>(record.status);
    case Column::kArea:
      return static_cast<double>(record.area);
    case Column::kChalkShare:
      return record.chalkShare;
    case Column::kChalky:
      return ChalkyKey(record);
    case Column::kLength:
      return record.length;
    case Column::kWidth:
      return record.width;
    case Column::kLengthMm:
      return record.lengthMm.value_or(kUnknown);
    case Column::kWidthMm:
      return record.widthMm.value_or(kUnknown);
  }
  return kUnknown;
}

// The view keeps the address of `results`, which must outlive it, while the texts are copied. Both
// commands have the same type, so swapped arguments would still compile and exchange what the two
// export buttons report.
platform::GrainView GrainViewOf(const platform::GrainResults& results,
                                platform::ControlId exportCommand,
                                platform::ControlId workbookCommand) {
  return {&results,
          std::string(texts::kGrainTableCaption),
          std::string(texts::kButtonExportGrains),
          std::string(texts::kButtonClose),
          exportCommand,
          std::string(texts::kButtonExportWorkbook),
          workbookCommand};
}

}  // namespace tessivar::ui
