// The summary of a batch run: one table of every input's figures (the result line's
// counts and the grain-by-grain sample figures), landscape, over as many pages as needed.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/grains/grain_analysis.h"
#include "report/report_pdf.h"

namespace tessivar::report {

struct SummaryRow {
  QString input;
  // The result line's counts and chalk degree (three decimals); empty for a failed input.
  QString grainPixels;
  QString chalkPixels;
  QString chalkDegree;
  std::optional<core::SampleFigures> figures;  // when a grain-by-grain analysis was made
  QString error;                               // why the input failed; empty otherwise
};

struct SummaryContent {
  QString programName;
  QString programVersion;
  QDateTime madeAt;
  std::vector<SummaryRow> rows;  // in input order
};

// The column heads of the summary table.
QStringList SummaryHeader();

// The texts of one row, in the columns of SummaryHeader.
QStringList SummaryCells(const SummaryRow& row);

// How many rows fit on one landscape page of `paper`.
int SummaryRowsPerPage(Paper paper);

// The summary as a PDF document; nothing when it could not be drawn.
std::optional<QByteArray> SummaryPdf(const SummaryContent& content, Paper paper);

}  // namespace tessivar::report
