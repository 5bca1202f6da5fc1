// The face of the annotations' numbers and panel: the window's Song-style face where it
// is installed, bold.
#pragma once

#include <QFont>
#include <QStringList>

namespace tessivar::annotation {

inline QFont AnnotationFont(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

}  // namespace tessivar::annotation
