// The grain CSV of a run (--grains): one row per object of every input, in input order,
// written as the run goes and put in place atomically at its end, through the same
// replacement as the analysis files.
#pragma once

#include <QString>
#include <functional>

#include "app/measure/measure_input.h"

namespace tessivar::measure {

// Takes each input's result, in input order.
using GrainRowSink = std::function<void(const InputResult& result)>;

struct GrainCsvOutcome {
  bool ran = false;  // false when the file could not be created: the run never started
  QString error;     // the reason the file was not written, or empty
};

// Creates the new contents of `path` with the header, calls `run` with a sink that adds
// the rows of each result, and replaces `path` with them once `run` returns.
GrainCsvOutcome WriteGrainCsv(const QString& path,
                              const std::function<void(const GrainRowSink&)>& run);

}  // namespace tessivar::measure
