// The report as the bytes of a PDF file, for the batch tool to write through its atomic
// file path.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <optional>

#include "report/paper.h"
#include "report/report_content.h"

namespace tessivar::report {

// The page size of `paper`.
QPageSize PageSizeOf(Paper paper);

// The margins every report page keeps, in mm.
inline constexpr double kPageMarginMm = 15.0;

// The report of `content` as a PDF document; nothing when it could not be drawn.
std::optional<QByteArray> ReportPdf(const ReportContent& content, Paper paper);

}  // namespace tessivar::report
