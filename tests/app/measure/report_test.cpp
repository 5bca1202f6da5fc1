// The CSV and text reports: the columns, and the result line in UTF-8.
#include "app/measure/report.h"

#include <gtest/gtest.h>

#include "core/result_line.h"
#include "tests/support/distinct_figures.h"

namespace tessivar::measure {
namespace {

TEST(Report, CsvRowsCarryCountsOrTheReason) {
  InputResult measured;
  // The comma in the name forces quotes around both the input and the picture field.
  measured.input = QStringLiteral("批次,1.bmp");
  measured.picture = QStringLiteral("/lab/批次,1.bmp");
  measured.count = core::ChalkCount{12345, 678};
  measured.resultLine = core::ResultLine(*measured.count);
  // Without grain figures the 18 sample fields are empty: 18 commas after the error.
  const std::string noFigures(18, ',');
  // The degree is 678 / 12345 = 5.492 %. The error field before the empty sample fields is empty
  // too.
  EXPECT_EQ(CsvRow(measured),
            "\"批次,1.bmp\",\"/lab/批次,1.bmp\",12345,678,5.492," + noFigures + "\r\n");

  InputResult failed;
  failed.input = QStringLiteral("gone.bmp");
  failed.picture = QStringLiteral("/lab/gone.bmp");
  failed.error = QStringLiteral("Cannot load the picture \"/lab/gone.bmp\": it is gone.");
  // With no count, the two counts and the degree stay empty but keep their commas, so the reason
  // still lands in the sixth column. Its own quotes are doubled inside the quoted field.
  EXPECT_EQ(CsvRow(failed),
            "gone.bmp,/lab/gone.bmp,,,,\"Cannot load the picture \"\"/lab/gone.bmp\"\": it is "
            "gone.\"" +
                noFigures + "\r\n");
  // Six columns for the input, its count and the error, then the 18 sample columns that the rows
  // above leave empty.
  EXPECT_EQ(CsvHeader(),
            "input,picture,grain_pixels,chalk_pixels,chalk_degree,error,grains,chalky_grains,"
            "chalky_grain_rate,chalk_size,chalkiness_degree,area_chalkiness,mean_length,"
            "mean_width,mean_length_width_ratio,mean_length_mm,mean_width_mm,dpi,edge_objects,"
            "specks,clusters,cluster_grains,reference_area,split_grains\r\n");
}

TEST(Report, TextLinesShowTheResultLineInUtf8) {
  InputResult measured;
  measured.input = QStringLiteral("a.bmp");
  measured.count = core::ChalkCount{500, 500};
  // ResultLine gives GBK bytes; the expected text below is UTF-8, so TextLine has to convert them.
  measured.resultLine = core::ResultLine(*measured.count);
  EXPECT_EQ(TextLine(measured),
            "a.bmp\t米粒共： 500 单位,垩白共： 500 单位,垩白度为： 100.000%！\n");
  InputResult failed;
  failed.input = QStringLiteral("b.bmp");
  failed.error = QStringLiteral("警告！背景颜色设置错误，请重新选择背景颜色！");
  // Without a count, the reason takes the place of the result line after the tab.
  EXPECT_EQ(TextLine(failed), "b.bmp\t警告！背景颜色设置错误，请重新选择背景颜色！\n");
  // Measured, but an output could not be written: the line, a tab, the reason.
  measured.error = QStringLiteral("Cannot write the analysis file \"/lab/a.tvr\".");
  EXPECT_EQ(TextLine(measured),
            "a.bmp\t米粒共： 500 单位,垩白共： 500 单位,垩白度为： 100.000%！\t"
            "Cannot write the analysis file \"/lab/a.tvr\".\n");
}

// The figures of 8 grains, 2 of them chalky, with the mm lengths of 300 dpi.
GrainReport ReportOf(const core::SampleFigures& figures) {
  // Only the sample figures are set; the rest of the report keeps its defaults.
  GrainReport report;
  report.sample = figures;
  return report;
}

core::SampleFigures EightGrains() {
  return tessivar::testing::DistinctSampleFigures();
}

TEST(Report, MeasuredRowsCarryTheSampleFiguresWithThreeDecimals) {
  InputResult measured;
  measured.input = QStringLiteral("a.bmp");
  measured.picture = QStringLiteral("/lab/a.bmp");
  measured.count = core::ChalkCount{1000, 50};
  measured.grains = ReportOf(EightGrains());
  // No two neighbouring sample fields hold the same value, so swapping adjacent columns would fail
  // here. The mm lengths follow from the pixels and the dpi: 80 * 25.4 / 300 = 6.773 and 30 * 25.4
  // / 300 = 2.540.
  EXPECT_EQ(CsvRow(measured),
            "a.bmp,/lab/a.bmp,1000,50,5.000,,8,2,25.000,12.346,3.086,2.500,80.000,30.000,2.667,"
            "6.773,2.540,300.000,3,14,1,2,1900,4\r\n");

  // No grain: counts of zero, every ratio and mean empty.
  core::SampleFigures none;
  none.edgeObjects = 2;
  measured.grains = ReportOf(none);
  // Unlike a row without grain figures, the counts here are written as 0. The ten fields from the
  // rate to the dpi are empty, and the 2 after them is the edge objects.
  EXPECT_EQ(CsvRow(measured), "a.bmp,/lab/a.bmp,1000,50,5.000,,0,0,,,,,,,,,,,2,0,0,0,0,0\r\n");
}

TEST(Report, TextReportsAddALineOfGrainFiguresInChinese) {
  InputResult measured;
  measured.input = QStringLiteral("a.bmp");
  measured.count = core::ChalkCount{500, 25};
  measured.resultLine = core::ResultLine(*measured.count);
  measured.grains = ReportOf(EightGrains());
  // The input's name starts both lines. Lengths are given in mm when they are known, and the split
  // grains and reference area appear only in the CSV.
  EXPECT_EQ(
      TextLine(measured),
      "a.bmp\t米粒共： 500 单位,垩白共： 25 单位,垩白度为： 5.000%！\n"
      "a.bmp\t粒数： 8 粒,垩白粒： 2 粒,垩白粒率： 25.000%,垩白大小： 12.346%,垩白度： 3.086%,"
      "面积垩白度： 2.500%,平均粒长： 6.773 毫米,平均粒宽： 2.540 毫米,长宽比： 2.667,"
      "未计：边缘 3 个、碎屑 14 个、粘连 1 个（约 2 粒）\n");

  // Without a resolution the lengths are in pixels; without grains the figures are dashes.
  core::SampleFigures none;
  measured.grains = ReportOf(none);
  // The text is cut after the first line feed because the result line of the 500 and 25 counts
  // still comes first.
  EXPECT_EQ(
      TextLine(measured).substr(TextLine(measured).find('\n') + 1),
      "a.bmp\t粒数： 0 粒,垩白粒： 0 粒,垩白粒率： —,垩白大小： —,垩白度： —,面积垩白度： —,"
      "平均粒长： —,平均粒宽： —,长宽比： —,未计：边缘 0 个、碎屑 0 个、粘连 0 个（约 0 粒）\n");
  core::SampleFigures pixels = EightGrains();
  // Only the mm means are removed; the pixel means of 80 and 30 remain for the line to fall back
  // on.
  pixels.meanLengthMm.reset();
  pixels.meanWidthMm.reset();
  measured.grains = ReportOf(pixels);
  EXPECT_NE(TextLine(measured).find("平均粒长： 80.000 像素,平均粒宽： 30.000 像素"),
            std::string::npos);
}

}  // namespace
}  // namespace tessivar::measure
