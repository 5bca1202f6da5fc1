/*
 * Formats one set of sample figures in two layouts, a single line and a list of short lines. Both
 * go through the same helpers, so decimals, units and missing figures look alike in each.
 */
#include "app/measure/sample_text.h"

#include "core/result_line.h"

namespace tessivar::measure {
namespace {

// A figure with three decimals and its unit, or a dash where there is none.
QString Figure(const std::optional<double>& value, const QString& unit) {
  if (!value) return QStringLiteral("—");
  return QString::fromStdString(core::FormatFixed3(*value, 0)) + unit;
}

QString Percent(const std::optional<double>& value) {
  return Figure(value, QStringLiteral("%"));
}

// Lengths in mm where the resolution is known, in pixels otherwise.
QString Length(const std::optional<double>& mm, const std::optional<double>& pixels) {
  // The choice is made for each figure: with mm empty and pixels 120.5 the text is "120.500 像素",
  // and with both empty it is a dash without a unit.
  return mm ? Figure(mm, QStringLiteral(" 毫米")) : Figure(pixels, QStringLiteral(" 像素"));
}

// Each arg call fills the lowest marker left, so the calls must stay in the order of %1 to %4.
QString LeftOut(const core::SampleFigures& f) {
  return QStringLiteral("边缘 %1 个、碎屑 %2 个、粘连 %3 个（约 %4 粒）")
      .arg(f.edgeObjects)
      .arg(f.specks)
      .arg(f.clusters)
      .arg(f.clusterGrains);
}

}  // namespace

std::string SampleTextLine(const core::SampleFigures& f) {
  // The nine values are put in by one call, so the % signs inside the percentages are not taken
  // for markers. %10 remains and, as the lowest marker left, is filled by the second call.
  const QString line =
      QStringLiteral(
          "粒数： %1 粒,垩白粒： %2 粒,垩白粒率： %3,垩白大小： %4,垩白度： %5,"
          "面积垩白度： %6,平均粒长： %7,平均粒宽： %8,长宽比： %9,未计：%10")
          .arg(QString::number(f.grains), QString::number(f.chalkyGrains),
               Percent(f.chalkyGrainRate), Percent(f.chalkSize), Percent(f.chalkinessDegree),
               Percent(f.areaChalkiness), Length(f.meanLengthMm, f.meanLength),
               Length(f.meanWidthMm, f.meanWidth), Figure(f.meanRatio, QString()))
          .arg(LeftOut(f));
  return line.toStdString();
}

QStringList SamplePanelLines(const core::SampleFigures& f) {
  return {
      QStringLiteral("粒数 %1 粒，垩白粒 %2 粒").arg(f.grains).arg(f.chalkyGrains),
      QStringLiteral("垩白粒率 %1").arg(Percent(f.chalkyGrainRate)),
      QStringLiteral("垩白大小 %1").arg(Percent(f.chalkSize)),
      QStringLiteral("垩白度 %1").arg(Percent(f.chalkinessDegree)),
      QStringLiteral("面积垩白度 %1").arg(Percent(f.areaChalkiness)),
      QStringLiteral("平均粒长 %1，粒宽 %2")
          .arg(Length(f.meanLengthMm, f.meanLength), Length(f.meanWidthMm, f.meanWidth)),
      QStringLiteral("长宽比 %1").arg(Figure(f.meanRatio, QString())),
      QStringLiteral("未计：%1").arg(LeftOut(f)),
  };
}

}  // namespace tessivar::measure
