#include "platform/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>

namespace tessivar::platform::qt {
namespace {

TEST(DialogUnits, ConvertWithQuarterWidthsAndEighthHeightsRoundedToNearest) {
  struct Case {
    int units;
    DialogBaseUnits base;
    int x;
    int y;
  };
  const Case cases[] = {
      {0, {6, 12}, 0, 0},       {4, {6, 12}, 6, 6},    {503, {6, 12}, 755, 755},
      {345, {6, 12}, 518, 518}, {1, {7, 14}, 2, 2},    {3, {7, 13}, 5, 5},
      {42, {7, 13}, 74, 68},    {-2, {7, 12}, -4, -3}, {442, {8, 16}, 884, 884},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.units << " units, base " << c.base.charWidth << "x" << c.base.charHeight);
    EXPECT_EQ(DialogXToPixels(c.units, c.base), c.x);
    EXPECT_EQ(DialogYToPixels(c.units, c.base), c.y);
  }
  EXPECT_EQ(DialogRectToPixels({61, 57, 15, 14}, {6, 12}), QRect(92, 86, 23, 21));
}

TEST(DialogUnits, BaseUnitsAreTheAverageLetterWidthAndTheFontHeight) {
  const QFont font = DialogFontOf(DialogFont::kSong9);
  const QFontMetrics metrics(font);
  // Summed letter by letter, then rounded: the same average the whole string gives
  // for a face without kerning.
  int letters = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    letters += metrics.horizontalAdvance(QLatin1Char(c));
    letters += metrics.horizontalAdvance(QLatin1Char(static_cast<char>(c - 'a' + 'A')));
  }
  const DialogBaseUnits base = BaseUnitsOf(metrics);
  EXPECT_EQ(base.charWidth, static_cast<int>(std::lround(letters / 52.0)));
  EXPECT_EQ(base.charHeight, metrics.ascent() + metrics.descent());
}

TEST(DialogUnits, TheSongFaceAtNinePointsGivesSixByTwelve) {
  // 9 points at 96 dots per inch is 12 pixels; the face's Latin letters are half the
  // width of its square CJK cells.
  const QFont font = DialogFontOf(DialogFont::kSong9);
  ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("AR PL UMing CN"));
  EXPECT_EQ(BaseUnitsOf(QFontMetrics(font)), (DialogBaseUnits{6, 12}));
}

}  // namespace
}  // namespace tessivar::platform::qt
