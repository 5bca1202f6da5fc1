// The sample CSV's header and rows: without sample details exactly the columns the tool
// always wrote, with them five more at the end.
#include "file/sample_csv.h"

#include <gtest/gtest.h>

namespace tessivar::file {
namespace {

// The 24 columns are spelled out here instead of being taken from the code under test, so a
// renamed, moved or added column fails both tests.
constexpr std::string_view kPresentHeader =
    "input,picture,grain_pixels,chalk_pixels,chalk_degree,error,grains,chalky_grains,"
    "chalky_grain_rate,chalk_size,chalkiness_degree,area_chalkiness,mean_length,mean_width,"
    "mean_length_width_ratio,mean_length_mm,mean_width_mm,dpi,edge_objects,specks,clusters,"
    "cluster_grains,reference_area,split_grains";

TEST(SampleCsv, HasTheDetailsColumnsOnlyWhenARunHasDetails) {
  EXPECT_EQ(SampleCsvHeader(DetailColumns::kNone), std::string(kPresentHeader) + "\r\n");
  EXPECT_EQ(SampleCsvHeader(DetailColumns::kAtTheEnd),
            std::string(kPresentHeader) + ",sample_id,variety,lot,operator,notes\r\n");
}

TEST(SampleCsv, WritesARowWithOrWithoutDetails) {
  core::SampleFigures figures;
  figures.grains = 3;
  figures.chalkyGrains = 1;
  figures.chalkyGrainRate = 100.0 / 3;
  figures.referenceArea = 100;
  const SampleDetails details{"S,1", "南粳", "", "李 \"四\"", "a\nb"};
  SampleCsvRow row{.input = "a,b.bmp",
                   .picture = "/x/a,b.bmp",
                   .count = core::ChalkCount{300, 5},
                   .error = "",
                   .figures = &figures,
                   .details = &details};
  // 5 of 300 pixels gives 1.667 and 1 of 3 grains 33.333. The nine columns from chalk_size to dpi,
  // which this test leaves unset, stay empty, while counts such as specks read 0.
  const std::string counted =
      "\"a,b.bmp\",\"/x/a,b.bmp\",300,5,1.667,,3,1,33.333,,,,,,,,,,0,0,0,0,100,0";
  // The row points to details here too, but the column choice alone decides whether they are
  // written.
  EXPECT_EQ(SampleCsvLine(row, DetailColumns::kNone), counted + "\r\n");
  // A comma, a quote or a line end puts a field in quotes, with inner quotes doubled.
  EXPECT_EQ(SampleCsvLine(row, DetailColumns::kAtTheEnd),
            counted + ",\"S,1\",南粳,,\"李 \"\"四\"\"\",\"a\nb\"\r\n");
  // Without counts, figures or details the row still fills all its columns, so rows stay aligned
  // with the header.
  const SampleCsvRow failed{.input = "c.bmp", .picture = "/x/c.bmp", .error = "it is \"gone\""};
  const std::string empty = "c.bmp,/x/c.bmp,,,,\"it is \"\"gone\"\"\",,,,,,,,,,,,,,,,,,";
  EXPECT_EQ(SampleCsvLine(failed, DetailColumns::kNone), empty + "\r\n");
  EXPECT_EQ(SampleCsvLine(failed, DetailColumns::kAtTheEnd), empty + ",,,,,\r\n");
}

}  // namespace
}  // namespace tessivar::file
