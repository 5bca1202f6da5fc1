#include "report/grain_table.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "report/figure_rows.h"
#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

using texts::Q;

constexpr double kTitleMm = 9.0;
constexpr double kRowMm = 4.6;
// Relative column widths: number, status, x, y, area, chalk area, share, chalky,
// length, width, and the two mm columns.
constexpr std::array<double, 12> kWeights = {7, 7, 7, 7, 9, 9, 9, 7, 9, 9, 9, 9};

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

QString ChalkyText(const core::GrainObject& object) {
  if (object.status != core::ObjectStatus::kGrain) return QStringLiteral("—");
  return Q(object.chalky ? texts::kYes : texts::kNo);
}

void DrawRow(QPainter& painter, const QStringList& cells, double left, double top,
             const std::vector<double>& widths, double height, double padding) {
  double x = left;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    const double width = widths[static_cast<std::size_t>(i)];
    // The status is a word; everything else is a number, right-aligned.
    const Qt::Alignment align = (i == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    painter.drawText(QRectF(x + padding, top, width - 2 * padding, height),
                     static_cast<int>(align.toInt()), cells[i]);
    x += width;
  }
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

QStringList GrainTableRow(const core::GrainObject& object, bool withMm) {
  QStringList row = {QString::number(object.number),
                     StatusText(object.status),
                     QString::number(object.x),
                     QString::number(object.y),
                     QString::number(object.area),
                     QString::number(object.chalkArea),
                     Fixed3(object.chalkShare * 100.0),
                     ChalkyText(object),
                     Fixed3(object.length),
                     Fixed3(object.width)};
  if (withMm) row << Fixed3(object.lengthMm) << Fixed3(object.widthMm);
  return row;
}

int GrainRowsPerPage(double heightMm) {
  return std::max(1, static_cast<int>((heightMm - kTitleMm) / kRowMm) - 1);
}

void DrawGrainTablePage(QPainter& painter, const QRectF& body, double unitsPerMm,
                        const QString& title, std::span<const core::GrainObject> objects,
                        bool withMm) {
  const double mm = unitsPerMm;
  const std::size_t columns = withMm ? kWeights.size() : kWeights.size() - 2;
  const double total = std::accumulate(kWeights.begin(), kWeights.begin() + columns, 0.0);
  std::vector<double> widths;
  for (std::size_t i = 0; i < columns; ++i) widths.push_back(body.width() * kWeights[i] / total);
  painter.save();
  painter.setFont(ReportFont(11, FontWeight::kBold));
  painter.drawText(QRectF(body.left(), body.top(), body.width(), kTitleMm * mm - 2 * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
  double top = body.top() + kTitleMm * mm;
  const double row = kRowMm * mm;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(225, 228, 235));
  painter.drawRect(QRectF(body.left(), top, body.width(), row));
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.setFont(ReportFont(7.5, FontWeight::kBold));
  DrawRow(painter, GrainTableHeader(withMm), body.left(), top, widths, row, 0.8 * mm);
  painter.setFont(ReportFont(7.5));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    top += row;
    if (i % 2 == 1) {
      painter.fillRect(QRectF(body.left(), top, body.width(), row), QColor(245, 246, 248));
    }
    // Objects left out are greyed, so the grains stand out.
    painter.setPen(objects[i].status == core::ObjectStatus::kGrain ? Qt::black : Qt::darkGray);
    DrawRow(painter, GrainTableRow(objects[i], withMm), body.left(), top, widths, row, 0.8 * mm);
  }
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawLine(QPointF(body.left(), top + row), QPointF(body.right(), top + row));
  painter.restore();
}

}  // namespace tessivar::report
