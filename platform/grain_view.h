// What the window shows of a grain-by-grain analysis, decided by the handlers: the marks
// drawn over the picture and the grain table with its texts. Both read the analysis an
// object at a time through GrainResults, so nothing is copied per object; the window
// layer only draws and lists what it is given, and never writes it into the canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

// One object as the overlay marks it.
struct GrainMark {
  std::int32_t number = 0;
  GrainMarkKind kind = GrainMarkKind::kSoundGrain;
  core::ObjectBox box;
};

// The objects of one analysis, by index in number order (object i has number i + 1), as
// the overlay and the grain table show them; read on demand, one object at a time.
class GrainResults {
 public:
  virtual ~GrainResults();

  virtual std::size_t ObjectCount() const = 0;
  virtual GrainMark MarkOf(std::size_t object) const = 0;
  // GBK: why the object is left out, shown after its number ("粘连2粒"); empty for a grain.
  virtual std::string ReasonOf(std::size_t object) const = 0;

  virtual std::size_t ColumnCount() const = 0;
  // GBK.
  virtual std::string Heading(std::size_t column) const = 0;
  // GBK; empty where the figure is not known.
  virtual std::string CellText(std::size_t object, std::size_t column) const = 0;
  // What the column sorts by; a figure not known sorts before every known one.
  virtual double SortKey(std::size_t object, std::size_t column) const = 0;
};

struct GrainView {
  // Not owned; it outlives the view until the next ShowGrains. Nothing: no results.
  const GrainResults* results = nullptr;
  // GBK.
  std::string tableCaption;
  // GBK: the texts of the table's export button and of its close button (shown where
  // the table is docked in the main window and has no close box of its own).
  std::string exportText;
  std::string closeText;
  // The command the export button reports to WindowEvents::OnCommand.
  ControlId exportCommand = kNoControlId;
  // GBK: the text of the table's workbook export button, and the command it reports.
  std::string workbookText;
  ControlId workbookCommand = kNoControlId;
};

}  // namespace tessivar::platform
