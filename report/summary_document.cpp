/*
 * Renders a landscape PDF table with one row per input, repeating the title and heading row on
 * each page. SummaryPdf passes RenderSummary to PdfBytes; RenderSummary splits the rows by
 * SummaryRowsPerPage, and DrawPage draws each share through SummaryCells. Weights, kinds, header
 * and cells are matched by position, so a column has to be added or moved in all four together.
 * The row count is derived from the paper and not from the device, so the writer must have that
 * paper's landscape layout.
 */
#include "report/summary_document.h"

#include <algorithm>
#include <array>
#include <span>

#include "report/escaped_name.h"
#include "report/figure_rows.h"
#include "report/page_frame.h"
#include "report/pdf_device.h"
#include "report/report_texts.h"
#include "report/table_row.h"

namespace tessivar::report {
namespace {

using texts::Q;

constexpr double kTitleMm = 14.0;
constexpr double kRowMm = 4.6;
// Has to equal the footer height in page_frame.cpp: the rows per page are reckoned with this one,
// while the body they are drawn in is cut by the other.
constexpr double kFooterMm = 8.0;
// Input, the line's three figures, the ten sample figures and the error.
constexpr std::array<double, 14> kWeights = {34, 9, 9, 11, 7, 8, 9, 9, 8, 10, 11, 11, 10, 24};
using enum CellKind;
constexpr std::array<CellKind, 14> kKinds = {kPath,   kNumber, kNumber, kNumber, kNumber,
                                             kNumber, kNumber, kNumber, kNumber, kNumber,
                                             kNumber, kNumber, kNumber, kWord};

QString MeanText(std::optional<double> pixels, std::optional<double> mm) {
  // The length in mm wins when there is one; otherwise the pixel value is printed without a unit.
  return mm ? Fixed3(mm) + QStringLiteral(" mm") : Fixed3(pixels);
}

double PageHeightMm(Paper paper) {
  // Landscape: the page's short side is its height.
  const QSizeF size = PageSizeOf(paper).size(QPageSize::Millimeter);
  // For A4 this is 210 - 2 * 15 = 180 mm.
  return std::min(size.width(), size.height()) - 2 * kPageMarginMm;
}

void DrawTitle(QPainter& painter, const QRectF& body, double mm, const SummaryContent& content) {
  painter.setFont(ReportFont(14, FontWeight::kBold));
  // The title box is 10 mm high and its rule lies 1 mm below, which leaves 3 mm before the table
  // starts at kTitleMm.
  const QRectF title(body.left(), body.top(), body.width(), (kTitleMm - 4) * mm);
  painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                   content.programName + ' ' + Q(texts::kSummaryTitle));
  painter.setFont(ReportFont(8.5));
  // The arg call with five strings fills %1 to %5 in one pass, so a marker inside one of them is
  // not filled by another. %6 is left for the number of inputs, which counts all rows and not just
  // this page's.
  painter.drawText(
      title, Qt::AlignRight | Qt::AlignVCenter,
      Q("%1 %2 · %3：%4 · %5：%6")
          .arg(content.programName, content.programVersion, Q(texts::kMadeAt),
               content.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), Q(texts::kInputs))
          .arg(content.rows.size()));
  painter.setPen(QPen(Qt::black, 0.4 * mm));
  painter.drawLine(QPointF(body.left(), title.bottom() + 1 * mm),
                   QPointF(body.right(), title.bottom() + 1 * mm));
  painter.setPen(QPen(Qt::black));
}

void DrawPage(QPainter& painter, const QRectF& body, double mm, const SummaryContent& content,
              std::span<const SummaryRow> rows) {
  DrawTitle(painter, body, mm, content);
  const std::vector<double> widths =
      ColumnWidths(std::vector<double>(kWeights.begin(), kWeights.end()), body.width());
  double top = body.top() + kTitleMm * mm;
  const double row = kRowMm * mm;
  const auto place = [&](double rowTop) {
    return TableRowPlace{body.left(), rowTop, row, 0.8 * mm};
  };
  painter.fillRect(QRectF(body.left(), top, body.width(), row), QColor(225, 228, 235));
  painter.setFont(ReportFont(7, FontWeight::kBold));
  DrawTableRow(painter, SummaryHeader(), widths, place(top), kKinds);
  painter.setFont(ReportFont(7));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // `top` is the top of the row last drawn, at first the heading's, so it moves on before
    // drawing. After the loop `top + row` is the table's lower edge, even when there are no rows.
    top += row;
    if (i % 2 == 1)
      painter.fillRect(QRectF(body.left(), top, body.width(), row), QColor(245, 246, 248));
    // Set for each row, so that the dark red of a failed input does not carry over to the next
    // one.
    painter.setPen(rows[i].error.isEmpty() ? Qt::black : Qt::darkRed);
    DrawTableRow(painter, SummaryCells(rows[i]), widths, place(top), kKinds);
  }
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawLine(QPointF(body.left(), top + row), QPointF(body.right(), top + row));
}

bool RenderSummary(const SummaryContent& content, Paper paper, QPdfWriter& writer) {
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PageFrame frame(painter, writer);
  const auto perPage = static_cast<std::size_t>(SummaryRowsPerPage(paper));
  const std::span<const SummaryRow> rows(content.rows);
  // At least one page, so a summary without rows still shows its title and headings. With 33 rows
  // to a page, 70 rows give (70 + 32) / 33 = 3 pages.
  const int pages = std::max(1, static_cast<int>((rows.size() + perPage - 1) / perPage));
  const QString caption = content.programName + ' ' + content.programVersion;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1 && !frame.NextPage()) return false;
    const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
    DrawPage(painter, frame.Body(), frame.Mm(), content,
             rows.subspan(first, std::min(perPage, rows.size() - first)));
    frame.DrawFooter(page, pages, caption);
  }
  return painter.end();
}

}  // namespace

QStringList SummaryHeader() {
  return {Q(texts::kInput),           Q(texts::kGrainPixels), Q(texts::kChalkPixels),
          Q(texts::kChalkDegreeLine), Q(texts::kGrains),      Q(texts::kChalkyGrains),
          Q(texts::kChalkyGrainRate), Q(texts::kChalkSize),   Q(texts::kChalkinessDegree),
          Q(texts::kAreaChalkiness),  Q(texts::kMeanLength),  Q(texts::kMeanWidth),
          Q(texts::kMeanRatio),       Q(texts::kError)};
}

QStringList SummaryCells(const SummaryRow& row) {
  QStringList cells = {EscapedName(row.input), row.grainPixels, row.chalkPixels, row.chalkDegree};
  if (row.figures) {
    const core::SampleFigures& f = *row.figures;
    cells << QString::number(f.grains) << QString::number(f.chalkyGrains)
          << Fixed3(f.chalkyGrainRate) << Fixed3(f.chalkSize) << Fixed3(f.chalkinessDegree)
          << Fixed3(f.areaChalkiness) << MeanText(f.meanLength, f.meanLengthMm)
          << MeanText(f.meanWidth, f.meanWidthMm) << Fixed3(f.meanRatio);
  } else {
    // Nine blanks stand in for the nine figures, which keeps the error in the fourteenth column.
    for (int i = 0; i < 9; ++i) cells << QString();
  }
  cells << EscapedName(row.error);
  return cells;
}

int SummaryRowsPerPage(Paper paper) {
  const double tableMm = PageHeightMm(paper) - kFooterMm - kTitleMm;
  // One row is taken off for the heading. On A4, 180 - 8 - 14 = 158 mm hold 34 rows of 4.6 mm, so
  // 33 inputs. The floor of 1 keeps the page count from dividing by zero.
  return std::max(1, static_cast<int>(tableMm / kRowMm) - 1);
}

std::optional<QByteArray> SummaryPdf(const SummaryContent& content, Paper paper) {
  return PdfBytes(PageSizeOf(paper), QPageLayout::Landscape,
                  content.programName + ' ' + content.programVersion, Q(texts::kSummaryTitle),
                  [&](QPdfWriter& writer) { return RenderSummary(content, paper, writer); });
}

}  // namespace tessivar::report
