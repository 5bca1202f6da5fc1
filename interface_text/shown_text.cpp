/*
 * Both functions end in one lookup through Qt's installed translators, keyed by the text's UTF-8
 * bytes.
 */
#include "interface_text/shown_text.h"

#include <QCoreApplication>

#include "interface_text/code_page.h"

namespace tessivar::interface_text {

QString Shown(const QString& text) {
  return QCoreApplication::translate(kTextContext, text.toUtf8().constData());
}

QString ShownFromGbk(std::string_view gbk) {
  return Shown(FromGbk(gbk));
}

}  // namespace tessivar::interface_text
