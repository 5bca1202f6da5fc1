/*
 * Turns a run's two CSV texts and its settings into one workbook. MakeRunWorkbook passes the CSVs
 * on as tables, has SettingsSheet build the rows of notes and leaves the writing to MakeWorkbook.
 * SettingsSheet puts the settings before the explanations of the columns; for these it reads each
 * CSV's header again, so they follow the columns really present. The sheet's own texts go through
 * Shown, while sheet and column names stay as they are.
 */
#include "workbook/run_workbook.h"

#include <array>

#include "file/csv_records.h"
#include "interface_text/shown_text.h"
#include "workbook/workbook_texts.h"

namespace tessivar::workbook {
namespace {

// These name the sheets and also fill the second cell of each column's explanation, so both uses
// agree.
constexpr char kSamplesSheet[] = "samples";
constexpr char kGrainsSheet[] = "grains";
constexpr char kSettingsSheet[] = "settings";

std::string Shown(std::string_view text) {
  // A string_view need not end in a null, so its length goes along.
  return interface_text::Shown(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
      .toStdString();
}

// `column` must equal the CSV header's name exactly, since MeaningOf compares the whole text.
struct Meaning {
  std::string_view column;
  std::string_view text;
};

// The order here does not set the sheet's order: AddMeanings follows the CSV header and looks each
// name up.
constexpr std::array kSampleMeanings = {
    Meaning{"input", texts::kInput},
    Meaning{"picture", texts::kPicture},
    Meaning{"grain_pixels", texts::kGrainPixels},
    Meaning{"chalk_pixels", texts::kChalkPixels},
    Meaning{"chalk_degree", texts::kChalkDegree},
    Meaning{"error", texts::kError},
    Meaning{"grains", texts::kGrains},
    Meaning{"chalky_grains", texts::kChalkyGrains},
    Meaning{"chalky_grain_rate", texts::kChalkyGrainRate},
    Meaning{"chalk_size", texts::kChalkSize},
    Meaning{"chalkiness_degree", texts::kChalkinessDegree},
    Meaning{"area_chalkiness", texts::kAreaChalkiness},
    Meaning{"mean_length", texts::kMeanLength},
    Meaning{"mean_width", texts::kMeanWidth},
    Meaning{"mean_length_width_ratio", texts::kMeanRatio},
    Meaning{"mean_length_mm", texts::kMeanLengthMm},
    Meaning{"mean_width_mm", texts::kMeanWidthMm},
    Meaning{"dpi", texts::kDpi},
    Meaning{"edge_objects", texts::kEdgeObjects},
    Meaning{"specks", texts::kSpecks},
    Meaning{"clusters", texts::kClusters},
    Meaning{"cluster_grains", texts::kClusterGrains},
    Meaning{"reference_area", texts::kReferenceArea},
    Meaning{"split_grains", texts::kSplitGrains},
    Meaning{"sample_id", texts::kSampleId},
    Meaning{"variety", texts::kVariety},
    Meaning{"lot", texts::kLot},
    Meaning{"operator", texts::kOperator},
    Meaning{"notes", texts::kNotes},
};

constexpr std::array kGrainMeanings = {
    Meaning{"input", texts::kObjectInput},
    Meaning{"object", texts::kObject},
    Meaning{"status", texts::kStatus},
    Meaning{"x", texts::kX},
    Meaning{"y", texts::kY},
    Meaning{"area", texts::kArea},
    Meaning{"chalk_area", texts::kChalkArea},
    Meaning{"chalk_share", texts::kChalkShare},
    Meaning{"chalky", texts::kChalky},
    Meaning{"length", texts::kLength},
    Meaning{"width", texts::kWidth},
    Meaning{"length_mm", texts::kLengthMm},
    Meaning{"width_mm", texts::kWidthMm},
    Meaning{"group", texts::kGroup},
};

template <std::size_t N>
std::string MeaningOf(std::string_view column, const std::array<Meaning, N>& meanings) {
  for (const Meaning& meaning : meanings) {
    if (meaning.column == column) return Shown(meaning.text);
  }
  // A column without an entry is still listed, with an empty meaning.
  return {};
}

// The columns a table's header names, in its order.
std::vector<std::string> HeaderOf(std::string_view csv) {
  file::CsvRecords records(csv);
  std::vector<std::string> header;
  records.Next(header);
  return header;
}

std::string Components(std::int64_t red, std::int64_t green, std::int64_t blue) {
  return "R,G,B " + std::to_string(red) + ", " + std::to_string(green) + ", " +
         std::to_string(blue);
}

std::string ColourText(core::ColorWord word) {
  // Lo is shown as red and Hi as blue: a word with Lo 10, Mid 20 and Hi 30 gives "R,G,B 10, 20,
  // 30".
  return Components(core::Lo(word), core::Mid(word), core::Hi(word));
}

std::string Number(double value) {
  // Six significant digits hide binary rounding: 0.1 + 0.2 shows as "0.3". From a million on the
  // form changes, 1234567 giving "1.23457e+06".
  return QString::number(value, 'g', 6).toStdString();
}

void AddSettings(std::vector<NoteRow>& rows, const RunSettings& settings) {
  const auto add = [&](std::string_view label, std::string value) {
    rows.push_back({{Shown(label), std::move(value)}});
  };
  rows.push_back({{Shown(texts::kSettings)}, true});
  add(texts::kBackgroundColour,
      settings.background ? ColourText(*settings.background) : Shown(texts::kNotPicked));
  add(texts::kChalkColour, settings.chalk ? ColourText(*settings.chalk) : Shown(texts::kNotPicked));
  const core::ChalkSetting& t = settings.chalkThresholds;
  // Same order as ColourText, lo first, so thresholds and colours can be compared part by part.
  add(texts::kChalkThresholds, Components(t.lo, t.mid, t.hi));
  add(texts::kTolerance, std::to_string(settings.tolerance));
  // This row warns that the colours above do not speak for the analysis files, so it appears only
  // when there were some.
  if (settings.analysisFiles) add(texts::kAnalysisFiles, Shown(texts::kOwnColours));
  const core::GrainOptions& g = settings.grains;
  add(texts::kSpeckFactor, Number(g.speckFactor));
  add(texts::kClusterFactor, Number(g.clusterFactor));
  add(texts::kMinGrainArea, std::to_string(g.minGrainArea));
  // The share is a fraction and the label says percent: 0.05 shows as "5".
  add(texts::kChalkyShare, Number(100.0 * g.chalkyShare));
  add(texts::kResolution, g.dotsPerInch ? Number(*g.dotsPerInch) : Shown(texts::kPictureOwn));
}

template <std::size_t N>
void AddMeanings(std::vector<NoteRow>& rows, std::string_view csv, const char* sheet,
                 const std::array<Meaning, N>& meanings) {
  for (const std::string& column : HeaderOf(csv)) {
    rows.push_back({{column, sheet, MeaningOf(column, meanings)}});
  }
}

}  // namespace

NoteSheet SettingsSheet(const RunWorkbook& run) {
  NoteSheet sheet{kSettingsSheet, {}};
  std::vector<NoteRow>& rows = sheet.rows;
  rows.push_back({{Shown(texts::kProgram), run.program.toStdString()}});
  rows.push_back({{Shown(texts::kMadeAt),
                   run.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()}});
  // A row without cells writes nothing but still takes up a row, which sets the blocks apart.
  rows.push_back({});
  AddSettings(rows, run.settings);
  rows.push_back({});
  rows.push_back({{Shown(texts::kMethod)}, true});
  for (const std::string_view line :
       {texts::kMethodGrain, texts::kMethodObjects, texts::kMethodChalky}) {
    // Two empty cells push the sentence into the third column, the wide one that WriteNotes sets
    // up for long text.
    rows.push_back({{"", "", Shown(line)}});
  }
  rows.push_back({});
  rows.push_back({{Shown(texts::kColumns)}, true});
  rows.push_back({{Shown(texts::kColumn), Shown(texts::kSheet), Shown(texts::kMeaning)}, true});
  AddMeanings(rows, run.samples, kSamplesSheet, kSampleMeanings);
  AddMeanings(rows, run.grains, kGrainsSheet, kGrainMeanings);
  return sheet;
}

std::optional<WorkbookBytes> MakeRunWorkbook(const RunWorkbook& run, QString& error) {
  Sheets sheets;
  // The tables' order here is the order of their sheets; the settings sheet comes after both.
  sheets.tables = {{kSamplesSheet, run.samples}, {kGrainsSheet, run.grains}};
  sheets.notes = SettingsSheet(run);
  sheets.title = run.program.toStdString();
  std::string reason;
  std::optional<WorkbookBytes> bytes = MakeWorkbook(sheets, reason);
  // `error` changes only on failure, so a caller must go by the returned optional.
  if (!bytes) error = QString::fromStdString(reason);
  return bytes;
}

}  // namespace tessivar::workbook
