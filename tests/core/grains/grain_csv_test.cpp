// RFC 4180 quoting of a CSV field, shared by the batch tool's files and the window's export.
#include "core/grains/grain_csv.h"

#include <gtest/gtest.h>

namespace tessivar::core::grains {
namespace {

TEST(GrainCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    std::string_view field, expected;
  };
  const Case cases[] = {
      {"plain.bmp", "plain.bmp"},
      {"", ""},
      {"a,b.bmp", "\"a,b.bmp\""},
      {"say \"hi\".bmp", "\"say \"\"hi\"\".bmp\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"样品 1.bmp", "样品 1.bmp"},  // UTF-8 bytes need no quoting
      {"样品,1.bmp", "\"样品,1.bmp\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(CsvField(c.field), c.expected);
  }
}

// The parts of a split object carry their group after the lengths; an object never split
// leaves the field empty. The sample's count of grains from splits ends its columns.
TEST(GrainCsv, TheGroupFollowsTheLengthsAndSplitGrainsTheSampleColumns) {
  GrainObject whole;
  whole.number = 1;
  GrainObject part = whole;
  part.number = 2;
  part.group = 3;
  const GrainObject objects[] = {whole, part};
  const std::string rows = GrainCsvRows("a.bmp", objects);
  EXPECT_EQ(rows,
            "a.bmp,1,grain,0,0,0,0,0.000,0,0.000,0.000,,,\r\n"
            "a.bmp,2,grain,0,0,0,0,0.000,0,0.000,0.000,,,3\r\n");
  EXPECT_TRUE(GrainCsvHeader().ends_with(",length_mm,width_mm,group\r\n"));
  EXPECT_TRUE(SampleCsvHeader().ends_with(",reference_area,split_grains"));
  SampleFigures figures;
  figures.splitGrains = 6;
  EXPECT_TRUE(SampleCsvFields(figures).ends_with(",0,6"));
}

}  // namespace
}  // namespace tessivar::core::grains
