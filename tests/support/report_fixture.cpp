/*
 * Builds analyses by rule from an object's number, so a test can work out by hand what each row
 * holds, and wraps a picture and an analysis in a report with fixed settings. The sample's counts
 * are added up in the same loop as the objects, so the two agree.
 */
#include "tests/support/report_fixture.h"

namespace tessivar::testing {
namespace {

// The first match wins: 77 is an edge object although 11 divides it, and 143 is a speck although
// 13 does.
core::ObjectStatus StatusOf(int number) {
  if (number % 7 == 0) return core::ObjectStatus::kEdge;
  if (number % 11 == 0) return core::ObjectStatus::kSpeck;
  if (number % 13 == 0) return core::ObjectStatus::kCluster;
  return core::ObjectStatus::kGrain;
}

}  // namespace

core::GrainAnalysis HandMadeAnalysis(int count, std::optional<double> dotsPerInch) {
  core::GrainAnalysis analysis;
  for (int number = 1; number <= count; ++number) {
    core::GrainObject object;
    object.number = number;
    object.status = StatusOf(number);
    // Twenty to a row, 100 pixels apart: number 19 lies at (1900, 0) and number 20 at (0, 100).
    object.x = (number % 20) * 100;
    object.y = (number / 20) * 100;
    object.area = 3000 + number;
    object.chalkArea = number % 3 == 0 ? 300 : 0;
    object.chalkShare = static_cast<double>(object.chalkArea) / static_cast<double>(object.area);
    // Chalk alone is not enough: number 21 has a chalk area of 300 but is an edge object, so it is
    // not chalky.
    object.chalky = object.status == core::ObjectStatus::kGrain && object.chalkArea > 0;
    // Repeats every ten numbers: 81 to 89, then 80.
    object.length = 80.0 + number % 10;
    object.width = 30.0;
    if (dotsPerInch) {
      object.lengthMm = object.length * 25.4 / *dotsPerInch;
      object.widthMm = object.width * 25.4 / *dotsPerInch;
    }
    object.estimatedGrains = object.status == core::ObjectStatus::kCluster ? 2 : 0;
    analysis.objects.push_back(object);
    core::SampleFigures& sample = analysis.sample;
    switch (object.status) {
      case core::ObjectStatus::kGrain:
        ++sample.grains;
        sample.chalkyGrains += object.chalky ? 1 : 0;
        break;
      case core::ObjectStatus::kEdge:
        ++sample.edgeObjects;
        break;
      case core::ObjectStatus::kSpeck:
        ++sample.specks;
        break;
      case core::ObjectStatus::kCluster:
        ++sample.clusters;
        sample.clusterGrains += object.estimatedGrains;
        break;
    }
  }
  // The sample holds counts alone here; its rates and means keep the values they were constructed
  // with.
  return analysis;
}

report::ReportContent HandMadeContent(const QImage& picture, const QString& resultLine,
                                      const core::GrainAnalysis* analysis) {
  report::ReportContent content;
  content.programName = QStringLiteral("Tessivar");
  content.programVersion = QStringLiteral("1.0.0");
  content.madeAt = QDateTime(QDate(2026, 12, 22), QTime(14, 30, 5));
  content.pictureName = QStringLiteral("single-grain.bmp");
  content.pictureSize = picture.size();
  content.background = QColor(5, 5, 5);
  content.chalk = QColor(150, 150, 150);
  content.picture = picture;
  content.counted = true;
  content.resultLine = resultLine;
  content.grains = analysis;
  return content;
}

}  // namespace tessivar::testing
