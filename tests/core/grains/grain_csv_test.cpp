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

}  // namespace
}  // namespace tessivar::core::grains
