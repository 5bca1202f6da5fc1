// Dialog units and pixels: a dialog is laid out in units of its font, a quarter of the
// average character width across and an eighth of the character height down.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include "platform/dialog_template.h"

namespace tessivar::platform::qt {

struct DialogBaseUnits {
  // Average width of the 52 Latin letters, rounded, in pixels.
  int charWidth = 0;
  // Height of the font (ascent plus descent), in pixels.
  int charHeight = 0;

  friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

DialogBaseUnits BaseUnitsOf(const QFontMetrics& metrics);

// Horizontal and vertical dialog units in pixels, rounded to the nearest pixel (halves
// away from zero).
int DialogXToPixels(int units, DialogBaseUnits base);
int DialogYToPixels(int units, DialogBaseUnits base);
QRect DialogRectToPixels(const DialogRect& rect, DialogBaseUnits base);

// The font a dialog is laid out in: the Song-style CJK face at 9 points, or at 10 points
// in place of the system font.
QFont DialogFontOf(DialogFont font);

}  // namespace tessivar::platform::qt
