#include "ui/grain_display.h"

#include <array>
#include <charconv>

#include "core/grains/table_decimals.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

using core::grains::kChalkShareDecimals;
using core::grains::kLengthDecimals;
using core::grains::kLengthMmDecimals;
using platform::GrainMarkKind;
using platform::GrainTableCell;

std::string Fixed(double value, int decimals) {
  std::array<char, 64> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(digits.data(), result.ptr);
}

std::string Percent(const std::optional<double>& value) {
  return value ? Fixed(*value, 3) + '%' : std::string(texts::kSampleNone);
}

// "；未计入 4 个：边缘 1，碎屑 2，粘连 1", naming only the reasons that occur.
std::string LeftOutPart(const core::SampleFigures& sample) {
  const std::int64_t leftOut = sample.edgeObjects + sample.specks + sample.clusters;
  if (leftOut == 0) return {};
  std::string part = std::string(texts::kSampleLeftOut) + std::to_string(leftOut) +
                     std::string(texts::kSampleLeftOutUnit);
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

GrainMarkKind KindOf(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return GrainMarkKind::kLeftOut;
  return object.chalky ? GrainMarkKind::kChalkyGrain : GrainMarkKind::kSoundGrain;
}

platform::GrainOverlayItem OverlayItemOf(const core::GrainObject& object) {
  std::string label = std::to_string(object.number);
  if (object.status != core::ObjectStatus::kGrain) label += ' ' + StatusText(object);
  return {object.number, KindOf(object), object.box, std::move(label)};
}

GrainTableCell Number(std::int64_t value) {
  return {std::to_string(value), static_cast<double>(value)};
}

GrainTableCell Figure(const std::optional<double>& value, int decimals) {
  // Unknown values sort before every known one.
  return value ? GrainTableCell{Fixed(*value, decimals), *value} : GrainTableCell{{}, -1.0};
}

platform::GrainTableRow TableRowOf(const core::GrainObject& object) {
  const bool grain = object.status == core::ObjectStatus::kGrain;
  GrainTableCell chalky{{}, -1.0};
  if (grain) {
    chalky = object.chalky ? GrainTableCell{std::string(texts::kYes), 1.0}
                           : GrainTableCell{std::string(texts::kNo), 0.0};
  }
  return {object.number,
          object.box,
          {Number(object.number),
           {StatusText(object), static_cast<double>(object.status)},
           Number(object.area),
           Figure(object.chalkShare * 100, kChalkShareDecimals),
           chalky,
           Figure(object.length, kLengthDecimals),
           Figure(object.width, kLengthDecimals),
           Figure(object.lengthMm, kLengthMmDecimals),
           Figure(object.widthMm, kLengthMmDecimals)}};
}

}  // namespace

std::string SampleLine(const core::SampleFigures& sample) {
  return std::string(texts::kSampleGrains) + std::to_string(sample.grains) +
         std::string(texts::kSampleChalkyGrains) + std::to_string(sample.chalkyGrains) +
         std::string(texts::kSampleRate) + Percent(sample.chalkyGrainRate) +
         std::string(texts::kSampleSize) + Percent(sample.chalkSize) +
         std::string(texts::kSampleDegree) + Percent(sample.chalkinessDegree) + LeftOutPart(sample);
}

platform::GrainView GrainViewOf(const core::GrainAnalysis& analysis,
                                platform::ControlId exportCommand) {
  platform::GrainView view;
  view.overlay.reserve(analysis.objects.size());
  view.tableRows.reserve(analysis.objects.size());
  for (const core::GrainObject& object : analysis.objects) {
    view.overlay.push_back(OverlayItemOf(object));
    view.tableRows.push_back(TableRowOf(object));
  }
  view.tableCaption = std::string(texts::kGrainTableCaption);
  for (const std::string_view heading :
       {texts::kHeadingNumber, texts::kHeadingStatus, texts::kHeadingArea,
        texts::kHeadingChalkShare, texts::kHeadingChalky, texts::kHeadingLength,
        texts::kHeadingWidth, texts::kHeadingLengthMm, texts::kHeadingWidthMm}) {
    view.tableHeadings.emplace_back(heading);
  }
  view.exportText = std::string(texts::kButtonExportGrains);
  view.exportCommand = exportCommand;
  return view;
}

}  // namespace tessivar::ui
