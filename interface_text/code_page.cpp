/*
 * Converts between QString and byte strings through Qt's converters, with QString as the middle
 * step from GBK to UTF-8. Each call makes its own converter, so no state passes from one text to
 * the next.
 */
#include "interface_text/code_page.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tessivar::interface_text {
namespace {

QByteArrayView View(std::string_view bytes) {
  return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString FromGbk(std::string_view bytes) {
  QStringDecoder decoder("GBK");
  return decoder.decode(View(bytes));
}

std::string GbkToUtf8(std::string_view bytes) {
  return ToUtf8(FromGbk(bytes));
}

std::string ToGbk(const QString& text) {
  QStringEncoder encoder("GBK");
  const QByteArray bytes = encoder.encode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string PathToFileBytes(const QString& path) {
  QStringEncoder encoder("GB18030");
  const QByteArray bytes = encoder.encode(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<QString> PathFromFileBytes(std::string_view bytes) {
  // Stateless makes a character cut off at the end of the bytes an error, instead of being held
  // back for a further call.
  QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
  // Decoding happens on conversion to QString, so the type must stay spelled out: with auto,
  // hasError would be asked too early.
  QString path = decoder.decode(View(bytes));
  if (decoder.hasError()) return std::nullopt;
  return path;
}

}  // namespace tessivar::interface_text
