// One row of a report table: cells in columns of given widths, numbers right-aligned,
// words left-aligned and shortened with an ellipsis when they do not fit.
#pragma once

#include <QPainter>
#include <QStringList>
#include <span>
#include <vector>

namespace tessivar::report {

struct TableRowPlace {
  double left = 0.0;
  double top = 0.0;
  double height = 0.0;
  double padding = 0.0;  // inside each cell, left and right
  // Where words sit in their cells: left for names and reasons, centred for short marks.
  Qt::AlignmentFlag wordAlignment = Qt::AlignLeft;
};

// Draws `cells` in columns of `widths` (device units); the columns listed in
// `wordColumns` are words, the rest numbers.
void DrawTableRow(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                  const TableRowPlace& place, std::span<const int> wordColumns);

// `weights` scaled to add up to `width`.
std::vector<double> ColumnWidths(const std::vector<double>& weights, double width);

}  // namespace tessivar::report
