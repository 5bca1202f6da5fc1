// What the grain table's workbook export writes: the handlers make its two tables from
// what the window shows; the platform adds the settings sheet in the interface language
// and writes the file.
#pragma once

#include <string>

#include "workbook/run_settings.h"

namespace tessivar::platform {

struct WorkbookRequest {
  std::string samples;  // the sample CSV of the picture: header and its row
  std::string grains;   // the grain CSV: header and a row per object
  workbook::RunSettings settings;
};

}  // namespace tessivar::platform
