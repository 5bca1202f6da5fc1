/*
 * Draws a bar that stands for a round length of the sample. DrawScaleBar gets the sample's width
 * from pixels and resolution, compares it with the printed width, and has ScaleBarLengthMm choose
 * a length that takes at most 40 mm of paper.
 */
#include "report/scale_bar.h"

#include <cmath>

#include "report/page_frame.h"

namespace tessivar::report {

double ScaleBarLengthMm(double sampleMmPerPrintedMm, double longestPrintedMm) {
  // Must be above 0 for the logarithm. At 0.65 sample mm per printed mm, 40 mm hold 26 mm: the
  // power is 10, 50 is too long, 20 fits.
  const double longestSampleMm = longestPrintedMm * sampleMmPerPrintedMm;
  const double power = std::pow(10.0, std::floor(std::log10(longestSampleMm)));
  for (const double step : {5.0, 2.0, 1.0}) {
    // The tiny allowance keeps a length that fits exactly from being lost to rounding.
    if (step * power <= longestSampleMm * (1.0 + 1e-9)) return step * power;
  }
  return power;
}

void DrawScaleBar(QPainter& painter, const QRectF& picture, const QRectF& line, double unitsPerMm,
                  QSize pictureSize, std::optional<double> dotsPerInch) {
  const double mm = unitsPerMm;
  if (!dotsPerInch || *dotsPerInch <= 0 || pictureSize.width() <= 0) return;
  const double sampleMm = pictureSize.width() * 25.4 / *dotsPerInch;
  const double sampleMmPerPrintedMm = sampleMm / (picture.width() / mm);
  const double lengthMm = ScaleBarLengthMm(sampleMmPerPrintedMm, 40);
  const double barWidth = lengthMm / sampleMmPerPrintedMm * mm;
  const QRectF bar(picture.right() - barWidth, line.center().y() - 0.6 * mm, barWidth, 1.2 * mm);
  painter.save();
  painter.fillRect(bar, Qt::black);
  painter.setFont(ReportFont(8));
  painter.drawText(QRectF(bar.left() - 30 * mm, line.top(), 28 * mm, line.height()),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(lengthMm, 'g', 6) + QStringLiteral(" mm"));
  painter.restore();
}

}  // namespace tessivar::report
