// The batch tool's PDF reports: DIR/NAME.pdf of each input, laid out as the window
// prints it, and the summary of a whole run. Both are written atomically.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "app/measure/measure_input.h"
#include "app/measure/measure_sequence.h"
#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"
#include "report/paper.h"
#include "report/summary_document.h"

namespace tessivar::measure {

// The report file of `input` inside `dir`: the input's file name plus ".pdf".
QString ReportPath(const QString& dir, const QString& input);

// What a report of one input is made from, besides its result.
struct InputReportSource {
  const core::PictureCanvas* canvas = nullptr;  // the canvas at the count, outlines included
  const Measurement* measurement = nullptr;
  const core::GrainAnalysis* grains = nullptr;  // when a grain-by-grain analysis was made
  // The picture as loaded with its objects' outlines, when the analysis drew them.
  const QImage* outlined = nullptr;
  QString analysisFile;  // the analysis file read or written, if any
  std::optional<double> dotsPerInch;
  double chalkyShare = core::GrainOptions{}.chalkyShare;
};

// The buffers of a canvas's size the reports add for each picture in flight: the
// picture's image for the page and, where no annotation makes them anyway, the labels
// its outlines are drawn from.
int ReportBuffersPerCanvas(const MeasureOptions& options);

// Writes the report of `result` to `path`. An empty string on success, else the reason
// naming the file.
QString WriteInputReport(const InputResult& result, const InputReportSource& source,
                         report::Paper paper, const QString& path);

// The summary table's row of `result`.
report::SummaryRow SummaryRowOf(const InputResult& result);

// Writes the summary of `rows` to `path`; an empty string on success, else the reason.
QString WriteSummaryReport(std::vector<report::SummaryRow> rows, report::Paper paper,
                           const QString& path);

}  // namespace tessivar::measure
