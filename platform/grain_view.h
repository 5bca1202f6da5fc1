// What the window shows of a grain-by-grain analysis, decided by the handlers: the marks
// drawn over the picture and the rows of the grain table, with their texts. The window
// layer only draws them; it never writes them into the canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/grains/grain_analysis.h"
#include "platform/dialog_template.h"

namespace tessivar::platform {

// How an object is marked over the picture.
enum class GrainMarkKind {
  kSoundGrain,
  kChalkyGrain,
  // Left out of the sample's figures (edge, speck, cluster).
  kLeftOut,
};

struct GrainOverlayItem {
  std::int32_t number = 0;
  GrainMarkKind kind = GrainMarkKind::kSoundGrain;
  core::ObjectBox box;
  // GBK: the number, and the reason of a left-out object.
  std::string label;
};

struct GrainTableCell {
  // GBK.
  std::string text;
  // What the column sorts by.
  double sortKey = 0.0;
};

struct GrainTableRow {
  std::int32_t number = 0;
  core::ObjectBox box;
  std::vector<GrainTableCell> cells;
};

struct GrainView {
  std::vector<GrainOverlayItem> overlay;
  // GBK.
  std::string tableCaption;
  std::vector<std::string> tableHeadings;
  std::vector<GrainTableRow> tableRows;
  // GBK: the text of the table's export button.
  std::string exportText;
  // The command the export button reports to WindowEvents::OnCommand.
  ControlId exportCommand = kNoControlId;
  // GBK: the text of the table's workbook export button, and the command it reports.
  std::string workbookText;
  ControlId workbookCommand = kNoControlId;
};

}  // namespace tessivar::platform
