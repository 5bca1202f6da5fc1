// Whether a text holds Chinese: what the translation looks for in a text to translate,
// and what an English interface must not show.
#pragma once

#include <QString>

namespace tessivar::interface_text {

// True when `text` holds a Han character or CJK punctuation (full-width forms included).
inline bool HoldsChinese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

}  // namespace tessivar::interface_text
