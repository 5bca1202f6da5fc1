#include "report/histogram.h"

#include <algorithm>
#include <cmath>

#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

constexpr int kChalkBins = 10;
constexpr double kTargetLengthBins = 8.0;
// Lengths in mm are decimals with no exact binary form (6.1 / 0.1 is 60.999...): a value
// this close under a bin edge belongs to the bin above it.
constexpr double kEdgeSlack = 1e-9;

int BinOf(double value, double start, double width) {
  return static_cast<int>(std::floor((value - start) / width + kEdgeSlack));
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw` (> 0).
double NiceWidth(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * power >= raw * (1.0 - 1e-9)) return step * power;
  }
  return 10.0 * power;
}

void Count(Histogram& histogram, double value) {
  const auto last = static_cast<int>(histogram.counts.size()) - 1;
  const int bin = BinOf(value, histogram.start, histogram.binWidth);
  ++histogram.counts[static_cast<std::size_t>(std::clamp(bin, 0, last))];
}

template <typename Visit>
void ForEachGrain(const core::GrainAnalysis& analysis, Visit visit) {
  for (const core::GrainObject& object : analysis.objects) {
    if (object.status == core::ObjectStatus::kGrain) visit(object);
  }
}

QString EdgeText(double value) {
  return QString::number(value, 'g', 4);
}

}  // namespace

Histogram ChalkShareHistogram(const core::GrainAnalysis& analysis) {
  Histogram histogram{0.0, 100.0 / kChalkBins, std::vector<int>(kChalkBins, 0)};
  ForEachGrain(analysis,
               [&](const core::GrainObject& grain) { Count(histogram, grain.chalkShare * 100.0); });
  return histogram;
}

Histogram LengthHistogram(const core::GrainAnalysis& analysis, bool inMm) {
  std::vector<double> lengths;
  ForEachGrain(analysis, [&](const core::GrainObject& grain) {
    lengths.push_back(inMm ? grain.lengthMm.value_or(0.0) : grain.length);
  });
  if (lengths.empty()) return {};
  const auto [low, high] = std::minmax_element(lengths.begin(), lengths.end());
  const double span = *high - *low;
  Histogram histogram;
  histogram.binWidth = NiceWidth(span > 0.0 ? span / kTargetLengthBins : std::max(*high, 1.0) / 10);
  histogram.start = BinOf(*low, 0.0, histogram.binWidth) * histogram.binWidth;
  const int bins = BinOf(*high, histogram.start, histogram.binWidth) + 1;
  histogram.counts.assign(static_cast<std::size_t>(bins), 0);
  for (const double length : lengths) Count(histogram, length);
  return histogram;
}

void DrawHistogram(QPainter& painter, const QRectF& box, const Histogram& histogram,
                   const QString& title, double unitsPerMm) {
  const double mm = unitsPerMm;
  painter.save();
  painter.setFont(ReportFont(8.5, FontWeight::kBold));
  painter.drawText(QRectF(box.left(), box.top(), box.width(), 5 * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.setFont(ReportFont(7));
  const QRectF plot(box.left() + 9 * mm, box.top() + 7 * mm, box.width() - 11 * mm,
                    box.height() - 13 * mm);
  const int most = histogram.counts.empty()
                       ? 0
                       : *std::max_element(histogram.counts.begin(), histogram.counts.end());
  const QRectF axisLabel(box.left(), 0, 8 * mm, 4 * mm);
  painter.drawText(axisLabel.translated(0, plot.top() - 2 * mm), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(most));
  painter.drawText(axisLabel.translated(0, plot.bottom() - 2 * mm),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  painter.save();
  painter.translate(box.left() + 2 * mm, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-12 * mm, -2 * mm, 24 * mm, 4 * mm), Qt::AlignCenter,
                   texts::Q(texts::kGrainCountAxis));
  painter.restore();
  const auto bins = static_cast<int>(histogram.counts.size());
  const double barWidth = bins > 0 ? plot.width() / bins : 0.0;
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.setBrush(QColor(120, 140, 170));
  for (int i = 0; i < bins && most > 0; ++i) {
    const double height = plot.height() * histogram.counts[static_cast<std::size_t>(i)] / most;
    if (height > 0) {
      painter.drawRect(
          QRectF(plot.left() + i * barWidth, plot.bottom() - height, barWidth, height));
    }
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  // Every edge when they fit, else every other one.
  const int edgeStep = bins > 6 ? 2 : 1;
  for (int i = 0; i <= bins; i += edgeStep) {
    const double x = plot.left() + i * barWidth;
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 1 * mm));
    painter.drawText(QRectF(x - 8 * mm, plot.bottom() + 1 * mm, 16 * mm, 4 * mm),
                     Qt::AlignHCenter | Qt::AlignTop,
                     EdgeText(histogram.start + i * histogram.binWidth));
  }
  painter.restore();
}

}  // namespace tessivar::report
