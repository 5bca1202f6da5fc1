// The files a run would write, checked against what it reads before it reads anything: no
// output may be one of the inputs (`--grains c.bmp c.bmp` would turn the picture into a
// CSV) or the output of something else (two pictures writing one analysis file, the grain
// CSV and the summary PDF at one path). Files are compared, not spellings: an existing
// file by its device and inode, a new name by its folder's and its own name, and where
// even the folder is missing by the normalised absolute path.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/measure/measure_input.h"

namespace tessivar::measure {

// The run's files besides the inputs and their own outputs.
struct RunFiles {
  std::optional<QString> grainsFile;     // --grains
  std::optional<QString> reportSummary;  // --report-summary
  std::optional<QString> inputList;      // --inputs-from, when a file ("-" is none)
};

// Empty, or the usage error naming the output and the input or output it would overwrite.
QString OutputClash(const QStringList& inputs, const MeasureOptions& options,
                    const RunFiles& files);

}  // namespace tessivar::measure
