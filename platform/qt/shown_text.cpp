/*
 * Looks interface text up in the application's translations; GBK text is decoded to a QString
 * first, then looked up alike.
 */
#include "platform/qt/shown_text.h"

#include <QCoreApplication>

#include "interface_text/code_page.h"

namespace tessivar::platform::qt {

QString Shown(const QString& text) {
  return QCoreApplication::translate(kTextContext, text.toUtf8().constData());
}

QString ShownFromGbk(std::string_view gbk) {
  return Shown(interface_text::FromGbk(gbk));
}

}  // namespace tessivar::platform::qt
