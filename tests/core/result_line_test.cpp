/*
 * Checks the result line built from a grain count and a chalk count: its text, its GBK bytes, the
 * percentage in it and the formatting with three decimals. The expected texts are in UTF-8, so the
 * GBK output goes through iconv before it is compared, while one test pins the raw bytes directly.
 */
#include "core/result_line.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>

namespace tessivar::core {
namespace {

// GBK bytes as UTF-8, through the C library's converter (independent of the code).
std::string Utf8FromGbk(const std::string& gbk) {
  iconv_t converter = iconv_open("UTF-8", "GBK");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string in = gbk;
  // A two-byte GBK character becomes at most three UTF-8 bytes, so three output bytes for each
  // input byte are enough.
  std::string out(gbk.size() * 3 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  EXPECT_NE(iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
  iconv_close(converter);
  // outLeft counts the unused tail, which is cut off here.
  out.resize(out.size() - outLeft);
  return out;
}

struct LineCase {
  ChalkCount count;
  const char* utf8;
};

TEST(ResultLine, TextsAndNumbers) {
  // The second count is divided by the first: 678 / 12345 * 100 is about 5.4921, shown as 5.492.
  const LineCase cases[] = {
      {{12345, 678}, "米粒共： 12345 单位,垩白共： 678 单位,垩白度为： 5.492%！"},
      {{500, 0}, "米粒共： 500 单位,垩白共： 0 单位,垩白度为： 0.000%！"},
      {{777, 777}, "米粒共： 777 单位,垩白共： 777 单位,垩白度为： 100.000%！"},
      {{3, 1}, "米粒共： 3 单位,垩白共： 1 单位,垩白度为： 33.333%！"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8FromGbk(ResultLine(c.count)), c.utf8);
  }
}

TEST(ResultLine, ExactGbkBytesOfTheExample) {
  const std::string expected =
      "\xC3\xD7\xC1\xA3\xB9\xB2\xA3\xBA 12345 \xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB9\xB2\xA3\xBA "
      "678 \xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB6\xC8\xCE\xAA\xA3\xBA 5.492%\xA3\xA1";
  EXPECT_EQ(ResultLine({12345, 678}), expected);
}

TEST(ChalkDegree, QuotientRoundedThenTimesHundred) {
  // For 1 of 3 the quotient is rounded to a double before the multiplication, which
  // differs in the last bit from 100 / 3 computed directly.
  volatile double chalk = 1.0;
  volatile double grain = 3.0;
  const double quotientFirst = (chalk / grain) * 100.0;
  const double productFirst = (chalk * 100.0) / grain;
  // Without a difference here the next check could not tell the two orders apart.
  ASSERT_NE(quotientFirst, productFirst);
  EXPECT_EQ(ChalkDegree({3, 1}), quotientFirst);
}

TEST(FormatFixed3, RoundsLikePrintfAndPads) {
  EXPECT_EQ(FormatFixed3(5.4916, 5), "5.492");
  EXPECT_EQ(FormatFixed3(0.0, 5), "0.000");
  EXPECT_EQ(FormatFixed3(100.0, 5), "100.000");
  EXPECT_EQ(FormatFixed3(0.0625, 5), "0.062") << "an exact tie rounds to even, as printf does";
  // 1.500 has five characters, so a width of 8 puts three spaces in front.
  EXPECT_EQ(FormatFixed3(1.5, 8), "   1.500");
  for (double value : {0.0005, 12.3456, 99.9995, 2.0 / 3.0 * 100.0}) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%5.3f", value);
    EXPECT_EQ(FormatFixed3(value, 5), expected) << value;
  }
}

}  // namespace
}  // namespace tessivar::core
