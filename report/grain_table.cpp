/*
 * Draws one page of the object table and supplies its texts. The header, the row texts, the
 * weights and the cell kinds are parallel lists in one column order, with the two mm columns last
 * so that they can be dropped from the end. GrainRowsPerPage and DrawGrainTablePage use the same
 * title and row heights, so the objects can be split by the first and each slice drawn by the
 * second.
 */
#include "report/grain_table.h"

#include <algorithm>
#include <array>

#include "core/grains/table_decimals.h"
#include "report/page_frame.h"
#include "report/report_texts.h"
#include "report/table_row.h"

namespace tessivar::report {
namespace {

using texts::Q;

constexpr double kTitleMm = 9.0;
constexpr double kRowMm = 4.6;
// Relative column widths: number, status, x, y, area, chalk area, share, chalky,
// length, width, and the two mm columns.
constexpr std::array<double, 12> kWeights = {7, 7, 7, 7, 9, 9, 9, 7, 9, 9, 9, 9};
using enum CellKind;
// One kind per entry of kWeights. A column moved or added must change here, in the weights, in
// GrainTableHeader and in GrainTableRow together.
constexpr std::array<CellKind, 12> kKinds = {kNumber, kMark, kNumber, kNumber, kNumber, kNumber,
                                             kNumber, kMark, kNumber, kNumber, kNumber, kNumber};

// The switch has no default, so compilers can warn when a status is added; the empty text after it
// serves values outside the enumerators.
QString StatusText(core::ObjectStatus status) {
  switch (status) {
    case core::ObjectStatus::kGrain:
      return Q(texts::kStatusGrain);
    case core::ObjectStatus::kEdge:
      return Q(texts::kStatusEdge);
    case core::ObjectStatus::kSpeck:
      return Q(texts::kStatusSpeck);
    case core::ObjectStatus::kCluster:
      return Q(texts::kStatusCluster);
  }
  return {};
}

// The window's decimals; a length not known is a dash.
QString Decimals(std::optional<double> value, int decimals) {
  return value ? QString::number(*value, 'f', decimals) : QStringLiteral("—");
}

// Only grains get a yes or no; for the other statuses `chalky` is not read.
QString ChalkyText(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return QStringLiteral("—");
  return Q(object.chalky ? texts::kYes : texts::kNo);
}

}  // namespace

QStringList GrainTableHeader(bool withMm) {
  QStringList header = {Q(texts::kNumber),     Q(texts::kStatus), QStringLiteral("x"),
                        QStringLiteral("y"),   Q(texts::kArea),   Q(texts::kChalkArea),
                        Q(texts::kChalkShare), Q(texts::kChalky), Q(texts::kLength),
                        Q(texts::kWidth)};
  if (withMm)
    header << Q(texts::kLength) + QStringLiteral(" mm") << Q(texts::kWidth) + QStringLiteral(" mm");
  return header;
}

// The chalk share is held as a fraction and shown in percent: 0.125 becomes 12.5. `withMm` must be
// the same as for the header, or the cells and heads no longer pair up.
QStringList GrainTableRow(const core::GrainObject& object, bool withMm) {
  QStringList row = {QString::number(object.number),
                     StatusText(object.status),
                     QString::number(object.x),
                     QString::number(object.y),
                     QString::number(object.area),
                     QString::number(object.chalkArea),
                     Decimals(object.chalkShare * 100.0, core::grains::kChalkShareDecimals),
                     ChalkyText(object),
                     Decimals(object.length, core::grains::kLengthDecimals),
                     Decimals(object.width, core::grains::kLengthDecimals)};
  if (withMm) {
    row << Decimals(object.lengthMm, core::grains::kLengthMmDecimals)
        << Decimals(object.widthMm, core::grains::kLengthMmDecimals);
  }
  return row;
}

// One row goes to the column heads: 257 mm less the 9 mm title hold 53 rows of 4.6 mm, which
// leaves 52 objects. The result is at least 1, so splitting a table by it always moves forward.
int GrainRowsPerPage(double heightMm) {
  return std::max(1, static_cast<int>((heightMm - kTitleMm) / kRowMm) - 1);
}

// Pass no more objects than GrainRowsPerPage gives for this body, since the rows run downwards
// until the span ends.
void DrawGrainTablePage(QPainter& painter, const QRectF& body, double unitsPerMm,
                        const QString& title, std::span<const core::GrainObject> objects,
                        bool withMm) {
  const double mm = unitsPerMm;
  const std::size_t columns = withMm ? kWeights.size() : kWeights.size() - 2;
  const std::vector<double> widths = ColumnWidths(
      std::vector<double>(kWeights.begin(), kWeights.begin() + static_cast<long>(columns)),
      body.width());
  const auto place = [&](double rowTop) {
    return TableRowPlace{body.left(), rowTop, kRowMm * mm, 0.8 * mm};
  };
  painter.save();
  painter.setFont(ReportFont(11, FontWeight::kBold));
  painter.drawText(
      QRectF(body.left(), body.top(), body.width(), kTitleMm * mm - 2 * mm),
      Qt::AlignLeft | Qt::AlignVCenter,
      painter.fontMetrics().elidedText(title, Qt::ElideMiddle, static_cast<int>(body.width())));
  double top = body.top() + kTitleMm * mm;
  const double row = kRowMm * mm;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(225, 228, 235));
  painter.drawRect(QRectF(body.left(), top, body.width(), row));
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.setFont(ReportFont(7.5, FontWeight::kBold));
  DrawTableRow(painter, GrainTableHeader(withMm), widths, place(top), kKinds);
  painter.setFont(ReportFont(7.5));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // `top` moves before the row is drawn because it still stands at the column heads for the
    // first one. After the loop it marks the last row drawn, so the closing line lies one row
    // height lower, directly under the heads when there are no objects.
    top += row;
    if (i % 2 == 1) {
      painter.fillRect(QRectF(body.left(), top, body.width(), row), QColor(245, 246, 248));
    }
    // Objects left out are greyed, so the grains stand out.
    painter.setPen(objects[i].status == core::ObjectStatus::kGrain ? Qt::black : Qt::darkGray);
    DrawTableRow(painter, GrainTableRow(objects[i], withMm), widths, place(top), kKinds);
  }
  // The last row may have left a grey pen.
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawLine(QPointF(body.left(), top + row), QPointF(body.right(), top + row));
  painter.restore();
}

}  // namespace tessivar::report
