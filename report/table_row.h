// One row of a report table: cells in columns of given widths, each laid out for what it
// holds, and shortened with an ellipsis where it does not fit.
#pragma once

#include <QPainter>
#include <QStringList>
#include <span>
#include <vector>

namespace tessivar::report {

enum class CellKind {
  kNumber,  // right-aligned
  kWord,    // left-aligned; a long one loses its end (a reason keeps its start)
  kMark,    // centred (a status, yes or no)
  kPath,    // left-aligned; a long one loses its start (a path keeps its file name)
};

struct TableRowPlace {
  double left = 0.0;
  double top = 0.0;
  double height = 0.0;
  double padding = 0.0;  // inside each cell, left and right
};

// Draws `cells` in columns of `widths` (device units), column i laid out as `kinds[i]`.
void DrawTableRow(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                  const TableRowPlace& place, std::span<const CellKind> kinds);

// Draws the header `cells` as DrawTableRow draws a row, each name wrapped at its spaces
// onto as many lines as the row's height holds, so no name loses its end.
void DrawTableHeader(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                     const TableRowPlace& place, std::span<const CellKind> kinds);

// `weights` scaled to add up to `width`.
std::vector<double> ColumnWidths(const std::vector<double>& weights, double width);

}  // namespace tessivar::report
