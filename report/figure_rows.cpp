/*
 * Turns the optional numbers of a sample into display texts, with a dash wherever a value is
 * absent. Percent3 and LengthText build on Fixed3, and FigureRows joins the finished texts with
 * their labels in a fixed order.
 */
#include "report/figure_rows.h"

#include "report/report_texts.h"

namespace tessivar::report {

using texts::Q;

namespace {

const QString kDash = QStringLiteral("—");

}  // namespace

QString Fixed3(std::optional<double> value) {
  return value ? QString::number(*value, 'f', 3) : kDash;
}

QString Percent3(std::optional<double> value) {
  return value ? Fixed3(value) + QStringLiteral(" %") : kDash;
}

QString LengthText(std::optional<double> pixels, std::optional<double> mm) {
  if (!pixels) return kDash;
  const QString inPixels = Fixed3(pixels) + ' ' + Q(texts::kPixels);
  if (!mm) return inPixels;
  return Fixed3(mm) + QStringLiteral(" mm") + Q("（") + inPixels + Q("）");
}

QString LeftOutText(const core::SampleFigures& figures) {
  // Whole texts with the figures in, so each language words them in its own order.
  QString text =
      Q(texts::kLeftOutCounts).arg(figures.edgeObjects).arg(figures.specks).arg(figures.clusters);
  if (figures.clusters > 0) text += Q(texts::kClusterEstimate).arg(figures.clusterGrains);
  return text;
}

// DrawFirstPage reserves five lines in two columns for these, so more than ten rows would need its
// sum changed too.
std::vector<FigureRow> FigureRows(const core::SampleFigures& figures) {
  return {
      {Q(texts::kGrains), QString::number(figures.grains)},
      {Q(texts::kChalkyGrains), QString::number(figures.chalkyGrains)},
      {Q(texts::kChalkyGrainRate), Percent3(figures.chalkyGrainRate)},
      {Q(texts::kChalkSize), Percent3(figures.chalkSize)},
      {Q(texts::kChalkinessDegree), Percent3(figures.chalkinessDegree)},
      {Q(texts::kAreaChalkiness), Percent3(figures.areaChalkiness)},
      {Q(texts::kMeanLength), LengthText(figures.meanLength, figures.meanLengthMm)},
      {Q(texts::kMeanWidth), LengthText(figures.meanWidth, figures.meanWidthMm)},
      {Q(texts::kMeanRatio), Fixed3(figures.meanRatio)},
      {Q(texts::kLeftOut), LeftOutText(figures)},
  };
}

}  // namespace tessivar::report
