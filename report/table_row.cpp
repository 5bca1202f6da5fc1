/*
 * Lays out report table rows and headers cell by cell and turns column weights into widths. Both
 * drawing functions go through DrawCells and differ in the fit they pass: a row's text is
 * shortened with an ellipsis, a header's is wrapped. The painter's font and pen are used as they
 * stand, so the caller sets them first.
 */
#include "report/table_row.h"

#include <algorithm>
#include <numeric>

namespace tessivar::report {
namespace {

int AlignmentOf(CellKind kind) {
  switch (kind) {
    case CellKind::kNumber:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellKind::kMark:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellKind::kWord:
    case CellKind::kPath:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

Qt::TextElideMode ElideOf(CellKind kind) {
  return kind == CellKind::kPath ? Qt::ElideLeft : Qt::ElideRight;
}

enum class Fit { kShorten, kWrap };

void DrawCells(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
               const TableRowPlace& place, std::span<const CellKind> kinds, Fit fit) {
  double x = place.left;
  // The shortest of the three lists sets the count, so a missing width or kind drops trailing
  // cells instead of reading past an end.
  const std::size_t columns =
      std::min({static_cast<std::size_t>(cells.size()), widths.size(), kinds.size()});
  for (std::size_t i = 0; i < columns; ++i) {
    // A width of 100 with padding 4 leaves 92 for text, while x still advances by 100.
    const QRectF cell(x + place.padding, place.top, widths[i] - 2 * place.padding, place.height);
    const QString& text = cells[static_cast<qsizetype>(i)];
    if (fit == Fit::kWrap) {
      painter.drawText(cell, AlignmentOf(kinds[i]) | Qt::TextWordWrap, text);
    } else {
      painter.drawText(cell, AlignmentOf(kinds[i]),
                       painter.fontMetrics().elidedText(text, ElideOf(kinds[i]),
                                                        static_cast<int>(cell.width())));
    }
    x += widths[i];
  }
}

}  // namespace

void DrawTableRow(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                  const TableRowPlace& place, std::span<const CellKind> kinds) {
  DrawCells(painter, cells, widths, place, kinds, Fit::kShorten);
}

void DrawTableHeader(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                     const TableRowPlace& place, std::span<const CellKind> kinds) {
  DrawCells(painter, cells, widths, place, kinds, Fit::kWrap);
}

std::vector<double> ColumnWidths(const std::vector<double>& weights, double width) {
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  std::vector<double> widths;
  // Weights 1 and 3 over a width of 200 give 50 and 150; a zero total gives zero widths, not a
  // division by zero.
  for (const double weight : weights) widths.push_back(total > 0 ? width * weight / total : 0.0);
  return widths;
}

}  // namespace tessivar::report
