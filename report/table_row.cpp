#include "report/table_row.h"

#include <algorithm>
#include <numeric>

namespace tessivar::report {

void DrawTableRow(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                  const TableRowPlace& place, std::span<const int> wordColumns) {
  double x = place.left;
  const auto columns = std::min(static_cast<std::size_t>(cells.size()), widths.size());
  for (std::size_t i = 0; i < columns; ++i) {
    const QRectF cell(x + place.padding, place.top, widths[i] - 2 * place.padding, place.height);
    const bool word =
        std::find(wordColumns.begin(), wordColumns.end(), static_cast<int>(i)) != wordColumns.end();
    const QString& text = cells[static_cast<qsizetype>(i)];
    if (word) {
      painter.drawText(
          cell, static_cast<int>((place.wordAlignment | Qt::AlignVCenter).toInt()),
          painter.fontMetrics().elidedText(text, Qt::ElideMiddle, static_cast<int>(cell.width())));
    } else {
      painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    }
    x += widths[i];
  }
}

std::vector<double> ColumnWidths(const std::vector<double>& weights, double width) {
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  std::vector<double> widths;
  for (const double weight : weights) widths.push_back(total > 0 ? width * weight / total : 0.0);
  return widths;
}

}  // namespace tessivar::report
