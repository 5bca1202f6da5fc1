/*
 * Keeps the interface in one language for the lifetime of an InterfaceTranslation. The constructor
 * sets the default locale and installs the catalogs that loaded; the destructor removes them and
 * sets previousLocale_ as the default. The two loaded flags record which translators have to be
 * removed.
 */
#include "interface_text/interface_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tessivar::interface_text {
namespace {

QString CatalogName(Language language) {
  return language == Language::kChinese ? QStringLiteral("tessivar_zh_CN")
                                        : QStringLiteral("tessivar_en");
}

QLocale LocaleOf(Language language) {
  return language == Language::kChinese ? QLocale(QLocale::Chinese, QLocale::China)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace

InterfaceTranslation::InterfaceTranslation(Language language) : language_(language) {
  // Qt's widgets format numbers and dates by the default locale (the file dialog's
  // columns among them).
  QLocale::setDefault(LocaleOf(language));
  const QString base = QStringLiteral(":/tessivar/translations/") + CatalogName(language);
  programLoaded_ = program_.LoadCatalog(base + QStringLiteral(".qm"), base + QStringLiteral(".ts"));
  if (programLoaded_) QCoreApplication::installTranslator(&program_);
  // Qt's texts are English already; Debian keeps its catalogs where QLibraryInfo says.
  if (language == Language::kChinese) {
    // Qt builds the file name from the locale, as in "qt_zh_CN", and tries shorter forms such as
    // "qt_zh" when that is not found.
    qtLoaded_ = qt_.load(LocaleOf(language), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt asks the translator installed last first, so this catalog comes before the program's own.
    if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
  }
}

InterfaceTranslation::~InterfaceTranslation() {
  DropQtCatalog();
  if (programLoaded_) QCoreApplication::removeTranslator(&program_);
  QLocale::setDefault(previousLocale_);
}

void InterfaceTranslation::DropQtCatalog() {
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  // Clearing the flag makes a repeated call do nothing, which matters because the destructor calls
  // this even after an earlier drop.
  qtLoaded_ = false;
}

}  // namespace tessivar::interface_text
