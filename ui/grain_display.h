// What the window shows of a grain-by-grain analysis: the sample line under the result
// field, and the marks over the picture and the grain table's cells, all in Chinese,
// made from the analysis's own records when the window asks for them.
#pragma once

#include <string>

#include "core/grains/grain_analysis.h"
#include "platform/grain_view.h"

namespace tessivar::ui {

// GBK: grains, chalky grains, chalky grain rate, chalk size and chalkiness degree (three
// decimals, "无" where there is no grain to divide by), then the objects left out and
// why, when there are any.
std::string SampleLine(const core::SampleFigures& sample);

// The objects of `analysis` (not owned; it must outlive this) as the overlay marks them
// and the grain table lists them: number, status, area, chalk share, chalky, length,
// width, and the lengths in mm.
class AnalysisResults : public platform::GrainResults {
 public:
  explicit AnalysisResults(const core::GrainAnalysis& analysis) : analysis_(analysis) {}

  std::size_t ObjectCount() const override { return analysis_.objects.size(); }
  platform::GrainMark MarkOf(std::size_t object) const override;
  std::string ReasonOf(std::size_t object) const override;
  std::size_t ColumnCount() const override;
  std::string Heading(std::size_t column) const override;
  std::string CellText(std::size_t object, std::size_t column) const override;
  double SortKey(std::size_t object, std::size_t column) const override;

 private:
  const core::GrainAnalysis& analysis_;
};

// The view of `results` with the table's caption and export buttons; `exportCommand` and
// `workbookCommand` are what the CSV and the workbook buttons report.
platform::GrainView GrainViewOf(const platform::GrainResults& results,
                                platform::ControlId exportCommand,
                                platform::ControlId workbookCommand);

}  // namespace tessivar::ui
