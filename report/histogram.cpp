/*
 * Sorts grains into bins and draws the result as a bar chart. Both builders fill `edges` first,
 * size `counts` to one less and only then count, since a bin is the space between two neighbouring
 * edges. Objects without grain status are passed over. DrawHistogram gives every bin the same
 * width on paper however far apart its edges lie, and the bar heights are plain counts.
 */
#include "report/histogram.h"

#include <algorithm>
#include <cmath>

#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

constexpr double kTargetLengthBins = 8.0;
// Values that are decimals with no exact binary form (6.1 mm / 0.1 is 60.999...): a value
// this close under an edge belongs to the bin above it.
constexpr double kEdgeSlack = 1e-9;

int BinOf(double value, double start, double width) {
  return static_cast<int>(std::floor((value - start) / width + kEdgeSlack));
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw` (> 0).
double NiceWidth(double raw) {
  // For 0.23 the power is 0.1 and 5 × 0.1 = 0.5 is the first to reach it; 0.7 needs the step of 10
  // and gives 1.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * power >= raw * (1.0 - 1e-9)) return step * power;
  }
  return 10.0 * power;
}

// The bin of `value`: the last whose lower edge it reaches, the first and the last for
// values beyond the edges.
std::size_t BinOf(const std::vector<double>& edges, double value) {
  const double slack = kEdgeSlack * std::max(1.0, std::abs(value));
  // The search stops at the last bin, so the result is a valid index into `counts`. With the 16
  // edges of the chalk shares, 10 goes to bin 10 (10 to 20) and 100 to bin 14, the last, instead
  // of one past it.
  std::size_t bin = 0;
  while (bin + 2 < edges.size() && value + slack >= edges[bin + 1]) ++bin;
  return bin;
}

void Count(Histogram& histogram, double value) {
  ++histogram.counts[BinOf(histogram.edges, value)];
}

template <typename Visit>
void ForEachGrain(const core::GrainAnalysis& analysis, Visit visit) {
  for (const core::GrainObject& object : analysis.objects) {
    if (object.status == core::ObjectStatus::kGrain) visit(object);
  }
}

// Four significant digits hide the rounding noise of computed edges: 0.30000000000000004 prints as
// 0.3.
QString EdgeText(double value) {
  return QString::number(value, 'g', 4);
}

// Ticks up the side at 1, 2 or 5 times a power of ten, about four of them.
double CountStep(int most) {
  // Above 4 the argument exceeds 1, so the step is a whole number of at least 2; 23 grains give
  // 5.75 and a step of 10.
  return most <= 4 ? 1.0 : NiceWidth(most / 4.0);
}

}  // namespace

// Ten bins of one percent, then one from 10 to 20 and four of twenty, so small shares are told
// apart. The bins exist even without grains, with counts of 0.
Histogram ChalkShareHistogram(const core::GrainAnalysis& analysis) {
  Histogram histogram;
  for (int edge = 0; edge <= 10; ++edge) histogram.edges.push_back(edge);
  for (const double edge : {20.0, 40.0, 60.0, 80.0, 100.0}) histogram.edges.push_back(edge);
  histogram.counts.assign(histogram.edges.size() - 1, 0);
  ForEachGrain(analysis,
               [&](const core::GrainObject& grain) { Count(histogram, grain.chalkShare * 100.0); });
  return histogram;
}

// Lengths from 5.3 to 7.4 span 2.1; an eighth of that is 0.2625, so the bins are 0.5 wide. They
// start at 5.0, a multiple of the width, which keeps the edges round, and number floor(4.8) + 1 =
// 5, up to 7.5.
Histogram LengthHistogram(const core::GrainAnalysis& analysis, bool inMm) {
  std::vector<double> lengths;
  ForEachGrain(analysis, [&](const core::GrainObject& grain) {
    lengths.push_back(inMm ? grain.lengthMm.value_or(0.0) : grain.length);
  });
  if (lengths.empty()) return {};
  const auto [low, high] = std::minmax_element(lengths.begin(), lengths.end());
  const double span = *high - *low;
  // When all lengths are equal the span is 0, so a tenth of the length serves instead, and no less
  // than 0.1, because NiceWidth needs a number above zero for its logarithm.
  const double width = NiceWidth(span > 0.0 ? span / kTargetLengthBins : std::max(*high, 1.0) / 10);
  const double start = BinOf(*low, 0.0, width) * width;
  const int bins = BinOf(*high, start, width) + 1;
  Histogram histogram;
  for (int i = 0; i <= bins; ++i) histogram.edges.push_back(start + i * width);
  histogram.counts.assign(static_cast<std::size_t>(bins), 0);
  for (const double length : lengths) Count(histogram, length);
  return histogram;
}

void DrawHistogram(QPainter& painter, const QRectF& box, const Histogram& histogram,
                   const HistogramLabels& labels, double unitsPerMm) {
  const double mm = unitsPerMm;
  painter.save();
  painter.setFont(ReportFont(8.5, FontWeight::kBold));
  painter.drawText(QRectF(box.left(), box.top(), box.width(), 5 * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, labels.title);
  painter.setFont(ReportFont(7));
  // Leaves 12 mm on the left for the count axis, 7 mm above for the title and 9 mm below for the
  // edge labels and the name of the values.
  const QRectF plot(box.left() + 12 * mm, box.top() + 7 * mm, box.width() - 14 * mm,
                    box.height() - 16 * mm);
  const int most = histogram.counts.empty()
                       ? 0
                       : *std::max_element(histogram.counts.begin(), histogram.counts.end());
  // The count axis: ticks from 0 to the largest count, and its name along it.
  const double step = CountStep(most);
  // Rounded up to a full step, so 23 with a step of 10 gives 30. It is at least 1 because heights
  // are divided by it even when the counts are all 0.
  const double top = std::max(1.0, std::ceil(most / step) * step);
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  for (double tick = 0; tick <= top + 1e-9; tick += step) {
    const double y = plot.bottom() - plot.height() * tick / top;
    painter.drawLine(QPointF(plot.left() - 1 * mm, y), QPointF(plot.left(), y));
    painter.drawText(QRectF(plot.left() - 9 * mm, y - 2 * mm, 7.5 * mm, 4 * mm),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(tick, 'g', 6));
  }
  painter.save();
  painter.translate(box.left() + 2 * mm, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-12 * mm, -2 * mm, 24 * mm, 4 * mm), Qt::AlignCenter,
                   texts::Q(texts::kGrainCountAxis));
  painter.restore();
  const auto bins = static_cast<int>(histogram.counts.size());
  const double barWidth = bins > 0 ? plot.width() / bins : 0.0;
  painter.setBrush(QColor(120, 140, 170));
  for (int i = 0; i < bins; ++i) {
    const double height = plot.height() * histogram.counts[static_cast<std::size_t>(i)] / top;
    if (height > 0) {
      painter.drawRect(
          QRectF(plot.left() + i * barWidth, plot.bottom() - height, barWidth, height));
    }
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  // Every edge ticked; labelled where the labels fit, else every other one.
  const double labelWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("100")) * 1.15;
  const int labelStep = barWidth >= labelWidth ? 1 : 2;
  for (int i = 0; i <= bins; ++i) {
    const double x = plot.left() + i * barWidth;
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 1 * mm));
    // The last edge is labelled even where the step would skip it, so the end of the range can be
    // read.
    if (i % labelStep != 0 && i != bins) continue;
    painter.drawText(QRectF(x - 8 * mm, plot.bottom() + 1 * mm, 16 * mm, 4 * mm),
                     Qt::AlignHCenter | Qt::AlignTop,
                     EdgeText(histogram.edges[static_cast<std::size_t>(i)]));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 5 * mm, plot.width(), 4 * mm),
                   Qt::AlignHCenter | Qt::AlignTop, labels.values);
  if (labels.mark && bins > 0) {
    // Within its bin in proportion, so a cut between two edges lies between them.
    const std::size_t bin = BinOf(histogram.edges, *labels.mark);
    const double low = histogram.edges[bin];
    const double high = histogram.edges[bin + 1];
    // A mark of 30 on the chalk shares lies halfway through bin 11 (20 to 40), so its line stands
    // 11.5 bars from the left. Clamping holds a mark beyond the edges at the side of the plot.
    const double within = std::clamp((*labels.mark - low) / (high - low), 0.0, 1.0);
    const double x = plot.left() + (static_cast<double>(bin) + within) * barWidth;
    painter.setPen(QPen(QColor(200, 40, 30), 0.4 * mm, Qt::DashLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QColor(200, 40, 30));
    painter.drawText(QRectF(x + 1 * mm, plot.top(), plot.right() - x - 1 * mm, 4 * mm),
                     Qt::AlignLeft | Qt::AlignTop, labels.markLabel);
  }
  painter.restore();
}

}  // namespace tessivar::report
