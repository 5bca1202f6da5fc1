#include "platform/qt/dialog_units.h"

#include <QStringLiteral>

namespace tessivar::platform::qt {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  const long long rounded = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<int>(rounded);
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFontMetrics& metrics) {
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // Rounded as letters / 52.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

int DialogXToPixels(int units, DialogBaseUnits base) {
  return MulDiv(units, base.charWidth, 4);
}

int DialogYToPixels(int units, DialogBaseUnits base) {
  return MulDiv(units, base.charHeight, 8);
}

QRect DialogRectToPixels(const DialogRect& rect, DialogBaseUnits base) {
  return QRect(DialogXToPixels(rect.x, base), DialogYToPixels(rect.y, base),
               DialogXToPixels(rect.width, base), DialogYToPixels(rect.height, base));
}

QFont DialogFontOf(DialogFont font) {
  // AR PL UMing is the Song-style face Debian ships; fontconfig falls back to another
  // CJK face where it is missing.
  QFont face(QStringLiteral("AR PL UMing CN"));
  face.setStyleHint(QFont::Serif);
  face.setPointSize(font == DialogFont::kSong9 ? 9 : 10);
  return face;
}

}  // namespace tessivar::platform::qt
