// The sample details of one input of the batch tool: its row of --sample-info, or, for
// an analysis file without one, the details kept beside it (NAME.sample.json); and the
// details written beside the analysis file --save-analysis writes.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "file/sample_details.h"
#include "file/sample_info_file.h"

namespace tessivar::measure {

struct InputDetails {
  std::optional<file::SampleDetails> details;  // set when the input has any
  QString error;  // why the details beside an analysis file cannot be read; empty else
};

// The details of `input` (as given): its row of `info` (which may be null), else, for an
// analysis file, the file of details beside it when there is one.
InputDetails DetailsOfInput(const QString& input, bool isAnalysisFile,
                            const file::SampleInfo* info);

// Writes `details` beside the analysis file at `analysisFile` (bytes) through the same
// replacement: empty, or the reason naming the file.
QString WriteDetailsBeside(const std::string& analysisFile, const file::SampleDetails& details);

}  // namespace tessivar::measure
