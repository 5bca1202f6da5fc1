// The CSV and text reports: RFC 4180 quoting, the columns, and the result line in UTF-8.
#include "app/measure/report.h"

#include <gtest/gtest.h>

#include "core/result_line.h"

namespace tessivar::measure {
namespace {

TEST(Report, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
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

TEST(Report, CsvRowsCarryCountsOrTheReason) {
  InputResult measured;
  measured.input = QStringLiteral("批次,1.bmp");
  measured.picture = QStringLiteral("/lab/批次,1.bmp");
  measured.count = core::ChalkCount{12345, 678};
  measured.resultLine = core::ResultLine(*measured.count);
  EXPECT_EQ(CsvRow(measured), "\"批次,1.bmp\",\"/lab/批次,1.bmp\",12345,678,5.492,\r\n");

  InputResult failed;
  failed.input = QStringLiteral("gone.bmp");
  failed.picture = QStringLiteral("/lab/gone.bmp");
  failed.error = QStringLiteral("Cannot load the picture \"/lab/gone.bmp\": it is gone.");
  EXPECT_EQ(CsvRow(failed),
            "gone.bmp,/lab/gone.bmp,,,,\"Cannot load the picture \"\"/lab/gone.bmp\"\": it is "
            "gone.\"\r\n");
  EXPECT_EQ(CsvHeader(), "input,picture,grain_pixels,chalk_pixels,chalk_degree,error\r\n");
}

TEST(Report, TextLinesShowTheResultLineInUtf8) {
  InputResult measured;
  measured.input = QStringLiteral("a.bmp");
  measured.count = core::ChalkCount{500, 500};
  measured.resultLine = core::ResultLine(*measured.count);
  EXPECT_EQ(TextLine(measured),
            "a.bmp\t米粒共： 500 单位,垩白共： 500 单位,垩白度为： 100.000%！\n");
  InputResult failed;
  failed.input = QStringLiteral("b.bmp");
  failed.error = QStringLiteral("警告！背景颜色设置错误，请重新选择背景颜色！");
  EXPECT_EQ(TextLine(failed), "b.bmp\t警告！背景颜色设置错误，请重新选择背景颜色！\n");
}

}  // namespace
}  // namespace tessivar::measure
