// The report's pieces that decide what is printed: bins, the scale bar, the figure and
// table texts and the page count, on small hand-worked cases.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "report/figure_rows.h"
#include "report/first_page.h"
#include "report/grain_table.h"
#include "report/histogram.h"
#include "report/report_document.h"
#include "report/report_texts.h"
#include "report/setting_colours.h"
#include "report/summary_document.h"
#include "tests/support/distinct_figures.h"

namespace tessivar::report {
namespace {

// Lengths are in pixels. The millimetre length stays empty unless given, and number, position,
// area and width keep their defaults, so a test that prints those must set them itself.
core::GrainObject Grain(double share, double length, std::optional<double> lengthMm = {}) {
  core::GrainObject object;
  object.status = core::ObjectStatus::kGrain;
  object.chalkShare = share;
  object.length = length;
  object.lengthMm = lengthMm;
  return object;
}

// Fills in the objects alone; the figures tested from it must come from that list.
core::GrainAnalysis AnalysisOf(std::vector<core::GrainObject> objects) {
  core::GrainAnalysis analysis;
  analysis.objects = std::move(objects);
  return analysis;
}

TEST(ChalkShareHistogram, TenBinsOfTenPercentWithAFullShareInTheLast) {
  // Its share of 0.5 would fall in bin 5 and raise that count from 1 to 2 if the status were
  // ignored.
  core::GrainObject edge = Grain(0.5, 10);
  edge.status = core::ObjectStatus::kEdge;
  // 0 and 9.99 % in bin 0, 10 % in bin 1, 55 % in bin 5, 99.9 % and 100 % in bin 9; the
  // edge object counts nowhere.
  const Histogram histogram =
      ChalkShareHistogram(AnalysisOf({Grain(0.0, 1), Grain(0.0999, 1), Grain(0.10, 1),
                                      Grain(0.55, 1), Grain(0.999, 1), Grain(1.0, 1), edge}));
  // Shares are given as fractions from 0 to 1, but the bins are in percent.
  EXPECT_DOUBLE_EQ(histogram.start, 0.0);
  EXPECT_DOUBLE_EQ(histogram.binWidth, 10.0);
  // The counts add up to 6 for the seven objects. A share of 1.0 divides to bin 10, one past the
  // end, so it has to be held in bin 9.
  EXPECT_EQ(histogram.counts, (std::vector<int>{2, 1, 0, 0, 0, 1, 0, 0, 0, 2}));
}

// An eighth of the span is raised to a round width, and the first bin starts at the multiple of
// that width at or below the shortest length: 83 with width 5 gives 80. The last bin is the one
// holding the longest length: (123 - 80) / 5 = 8.6, so bin 8 and nine counts.
TEST(LengthHistogram, NiceBinsFromAMultipleOfTheWidth) {
  struct Case {
    const char* name;
    std::vector<double> lengths;
    double start;
    double width;
    std::vector<int> counts;
  };
  const Case cases[] = {
      // Span 40 / 8 = 5: bins of 5 from 80 to 125.
      {"span 40", {83, 84, 90, 123}, 80, 5, {2, 0, 1, 0, 0, 0, 0, 0, 1}},
      // Span 7 / 8 = 0.875: bins of 1 from 100.
      {"span 7", {100.5, 107.5}, 100, 1, {1, 0, 0, 0, 0, 0, 0, 1}},
      // Span 13 / 8 = 1.625: bins of 2 from 94.
      {"span 13", {95, 108}, 94, 2, {1, 0, 0, 0, 0, 0, 0, 1}},
      // One length: a tenth of it, 9 → bins of 10 from 90.
      {"one grain", {90}, 90, 10, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<core::GrainObject> grains;
    for (const double length : c.lengths) grains.push_back(Grain(0, length));
    // False takes the pixel lengths; these grains have no others.
    const Histogram histogram = LengthHistogram(AnalysisOf(grains), false);
    EXPECT_DOUBLE_EQ(histogram.start, c.start);
    EXPECT_DOUBLE_EQ(histogram.binWidth, c.width);
    EXPECT_EQ(histogram.counts, c.counts);
  }
}

TEST(LengthHistogram, InMmUsesTheMmLengthsAndNoGrainGivesNoBins) {
  const Histogram histogram =
      LengthHistogram(AnalysisOf({Grain(0, 180, 6.1), Grain(0, 200, 6.9)}), true);
  // Span 0.8 / 8 = 0.1: bins of 0.1 from 6.1.
  EXPECT_NEAR(histogram.start, 6.1, 1e-9);
  // Tenths have no exact binary form, so start and width are compared with a tolerance here,
  // unlike the whole numbers above.
  EXPECT_NEAR(histogram.binWidth, 0.1, 1e-12);
  // 6.9 lies on the lower edge of the ninth bin, (6.9 - 6.1) / 0.1 = 8, so eight bins for the span
  // would lose the longest grain.
  EXPECT_EQ(histogram.counts.size(), 9u);
  EXPECT_EQ(histogram.counts.front(), 1);
  EXPECT_EQ(histogram.counts.back(), 1);
  // Without grains there is no shortest length to start from, and the result is an empty list
  // rather than bins of zero.
  EXPECT_TRUE(LengthHistogram(AnalysisOf({}), false).counts.empty());
}

// The bar is the largest of the round lengths that is no longer than the sample shown: 1.41 x 40 =
// 56.4 gives 50, and 0.02 x 40 = 0.8 gives 0.5. An exact fit counts, as 0.5 x 40 = 20 shows.
TEST(ScaleBar, TheLongestRoundLengthThatFits) {
  struct Case {
    double sampleMmPerPrintedMm;
    double expected;
  };
  // 40 mm of paper show 40 x the ratio of sample.
  for (const Case& c :
       {Case{0.5, 20}, Case{1.41, 50}, Case{0.25, 10}, Case{3.0, 100}, Case{0.02, 0.5}}) {
    SCOPED_TRACE(c.sampleMmPerPrintedMm);
    EXPECT_NEAR(ScaleBarLengthMm(c.sampleMmPerPrintedMm, 40), c.expected, 1e-9);
  }
}

TEST(FigureRows, DashesWhereThereIsNothingToDivideBy) {
  core::SampleFigures empty;
  empty.edgeObjects = 3;
  const std::vector<FigureRow> rows = FigureRows(empty);
  // Stops the test here on a wrong count, since the rows are then read by index up to 9.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].value, QStringLiteral("0"));
  // Rows 2 to 8 are the rates and means, which would divide by zero grains; the counts before them
  // can still say 0.
  for (std::size_t i = 2; i <= 8; ++i) {
    SCOPED_TRACE(rows[i].label.toStdString());
    EXPECT_EQ(rows[i].value, QStringLiteral("—"));
  }
  EXPECT_EQ(rows[9].value, QStringLiteral("边缘 3，碎屑 0，粘连 0"));
}

// The values all differ, so two swapped rows show up. They also agree with each other: 2 of 8
// grains is 25 %, a quarter of 12.346 % is 3.086 %, and 80 / 30 is 2.667.
TEST(FigureRows, EachFigureInItsOwnRowInTheStandardsOrder) {
  const std::vector<std::pair<std::string_view, QString>> expected = {
      {texts::kGrains, "8"},
      {texts::kChalkyGrains, "2"},
      {texts::kChalkyGrainRate, "25.000 %"},
      {texts::kChalkSize, "12.346 %"},
      {texts::kChalkinessDegree, "3.086 %"},
      {texts::kAreaChalkiness, "2.500 %"},
      {texts::kMeanLength, "6.773 mm（80.000 像素）"},
      {texts::kMeanWidth, "2.540 mm（30.000 像素）"},
      {texts::kMeanRatio, "2.667"},
      {texts::kLeftOut, "边缘 3，碎屑 14，粘连 1（约 2 粒）"},
  };
  const std::vector<FigureRow> rows = FigureRows(tessivar::testing::DistinctSampleFigures());
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].label, texts::Q(expected[i].first));
    EXPECT_EQ(rows[i].value, expected[i].second) << rows[i].value.toStdString();
  }
}

TEST(SummaryCells, EachFigureUnderItsOwnHeading) {
  // The pixel counts and the degree come in as finished text and pass through unchanged; the cells
  // after them are formatted from the figures.
  const SummaryRow row{.input = QStringLiteral("a.bmp"),
                       .grainPixels = QStringLiteral("1000"),
                       .chalkPixels = QStringLiteral("50"),
                       .chalkDegree = QStringLiteral("5.000"),
                       .figures = tessivar::testing::DistinctSampleFigures(),
                       .error = QString()};
  // Unlike the figure rows, percentages here carry no sign and lengths leave out the pixels. The
  // last cell is the error, empty for a picture that went well.
  EXPECT_EQ(SummaryCells(row),
            (QStringList{"a.bmp", "1000", "50", "5.000", "8", "2", "25.000", "12.346", "3.086",
                         "2.500", "6.773 mm", "2.540 mm", "2.667", ""}));
  // A cell added without its heading would shift the columns against each other.
  EXPECT_EQ(SummaryHeader().size(), SummaryCells(row).size());
}

TEST(FigureRows, ClustersCarryTheirEstimatedGrainsAndLengthsTheirPixels) {
  core::SampleFigures figures;
  figures.clusters = 2;
  figures.clusterGrains = 5;
  figures.specks = 1;
  // The estimate in brackets appears with clusters present; with none, the text ends at the zero.
  EXPECT_EQ(LeftOutText(figures), QStringLiteral("边缘 0，碎屑 1，粘连 2（约 5 粒）"));
  EXPECT_EQ(LengthText(101.25, std::nullopt), QStringLiteral("101.250 像素"));
  EXPECT_EQ(LengthText(101.25, 8.5726), QStringLiteral("8.573 mm（101.250 像素）"));
  // Takes a value already in percent, not a fraction.
  EXPECT_EQ(Percent3(2.0 / 3.0 * 100), QStringLiteral("66.667 %"));
}

// Colours no channel of which equals another, so channels taken in the wrong order show.
TEST(SettingColours, RedGreenBlueFromTheWordAndTheThresholds) {
  EXPECT_EQ(ColourOf(core::MakeColorWord(250, 200, 150)), QColor(250, 200, 150));
  const core::ChalkSetting chalk{
      .color = core::MakeColorWord(250, 200, 150), .hi = 140, .mid = 190, .lo = 240};
  // The word lo goes to red, mid to green and hi to blue, the reverse of the order in which the
  // setting lists them.
  EXPECT_EQ(ThresholdsOf(chalk), QColor(240, 190, 140));
}

TEST(GrainTable, RowsShowStatusChalkyOnlyForGrainsAndMmWhenKnown) {
  core::GrainObject grain = Grain(0.125, 101.5, 8.594);
  grain.number = 4;
  grain.x = 12;
  grain.y = 7;
  grain.area = 800;
  grain.chalkArea = 100;
  grain.chalky = true;
  grain.width = 40;
  grain.widthMm = 3.387;
  // Pixel sizes are printed with one decimal and millimetres with two, so 8.594 becomes 8.59 and
  // 3.387 becomes 3.39.
  EXPECT_EQ(GrainTableRow(grain, true), (QStringList{"4", "米粒", "12", "7", "800", "100", "12.500",
                                                     "是", "101.5", "40.0", "8.59", "3.39"}));
  // The copy keeps its millimetre sizes, so it is the false argument below that must leave those
  // columns out.
  core::GrainObject cluster = grain;
  cluster.status = core::ObjectStatus::kCluster;
  cluster.chalky = false;
  const QStringList row = GrainTableRow(cluster, false);
  EXPECT_EQ(row.size(), GrainTableHeader(false).size());
  EXPECT_EQ(row[1], QStringLiteral("粘连"));
  // A dash rather than a no: the chalky question is not asked of a cluster.
  EXPECT_EQ(row[7], QStringLiteral("—"));
}

TEST(ReportPageCount, OnePageWithoutATableThenAPagePerTableRun) {
  core::GrainAnalysis analysis;
  analysis.objects.resize(54);
  ReportContent content;
  content.counted = true;
  // The content points at the local analysis, so resizing its objects below changes the page count
  // without setting this again.
  content.grains = &analysis;
  // 259 mm body: (259 - 9) / 4.6 gives 54 rows, less the heads: 53 a page.
  EXPECT_EQ(GrainRowsPerPage(259), 53);
  // 54 rows are one more than a page holds, so the table takes two pages after the first.
  EXPECT_EQ(ReportPageCount(content, 259), 3);
  analysis.objects.resize(53);
  EXPECT_EQ(ReportPageCount(content, 259), 2);
  analysis.objects.clear();
  EXPECT_EQ(ReportPageCount(content, 259), 1);
  analysis.objects.resize(53);
  // The 53 objects are still there, but without a count no table is printed.
  content.counted = false;
  EXPECT_EQ(ReportPageCount(content, 259), 1);
}

}  // namespace
}  // namespace tessivar::report
