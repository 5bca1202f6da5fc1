/*
 * Encodes widget text as GBK bytes, with a new encoder for each call.
 */
#include "platform/qt/gbk_text.h"

#include <QByteArray>
#include <QStringEncoder>

namespace tessivar::platform::qt {

std::string ToGbk(const QString& text) {
  QStringEncoder encoder("GBK");
  const QByteArray bytes = encoder.encode(text);
  // Passing the size keeps text after an embedded NUL.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tessivar::platform::qt
