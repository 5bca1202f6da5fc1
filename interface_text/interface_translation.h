// Installs the interface's translations for the whole program: the program's catalog
// and, for Chinese, Qt's own (its file dialogs, buttons and command-line messages), and
// sets the default locale to match. Texts are then shown through Shown().
#pragma once

#include <QLocale>
#include <QTranslator>

#include "interface_text/interface_language.h"
#include "interface_text/pattern_translator.h"

namespace tessivar::interface_text {

class InterfaceTranslation {
 public:
  // Needs a QCoreApplication; the translations stay installed while this lives.
  explicit InterfaceTranslation(Language language);
  ~InterfaceTranslation();
  InterfaceTranslation(const InterfaceTranslation&) = delete;
  InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

  Language language() const { return language_; }
  // True when the program's catalog was found among the resources.
  bool ProgramCatalogLoaded() const { return programLoaded_; }
  // True when Qt's own catalog for the language was found (Chinese only).
  bool QtCatalogLoaded() const { return qtLoaded_; }

  // Removes Qt's own catalog again, for texts Qt makes that must not depend on the
  // language (reasons quoted in the batch tool's CSV).
  void DropQtCatalog();

 private:
  Language language_;
  QLocale previousLocale_;
  PatternTranslator program_;
  QTranslator qt_;
  bool programLoaded_ = false;
  bool qtLoaded_ = false;
};

}  // namespace tessivar::interface_text
