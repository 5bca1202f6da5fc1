// The workbook of a run as the batch tool (--xlsx) and the window's export write it:
// sheet "samples" holds the sample CSV, "grains" the grain CSV, "settings" the settings
// and the method of the run, the program, the date and what each column means, in the
// interface language.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string_view>

#include "workbook/run_settings.h"
#include "workbook/xlsx_sheets.h"

namespace tessivar::workbook {

struct RunWorkbook {
  std::string_view samples;  // the sample CSV, header and rows
  std::string_view grains;   // the grain CSV, header and rows
  RunSettings settings;
  QString program;  // "Tessivar 1.0.0"
  QDateTime madeAt;
};

// The workbook's bytes; nothing when it could not be made, with the reason in `error`.
std::optional<WorkbookBytes> MakeRunWorkbook(const RunWorkbook& run, QString& error);

// The rows of the settings sheet.
NoteSheet SettingsSheet(const RunWorkbook& run);

}  // namespace tessivar::workbook
