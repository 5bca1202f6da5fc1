/*
 * Picks the interface language from the command line and the environment. ChooseLanguage starts
 * from the environment's language and lets a valid --lang replace it; after a bad one the
 * environment's language stays, next to an error text for the caller.
 */
#include "interface_text/interface_language.h"

#include <array>

namespace tessivar::interface_text {
namespace {

constexpr std::array kLocaleVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
const QString kLangOption = QStringLiteral("--lang");

}  // namespace

Language LanguageFromEnvironment(const QProcessEnvironment& environment) {
  for (const char* variable : kLocaleVariables) {
    const QString value = environment.value(QString::fromLatin1(variable));
    // A variable set to nothing counts as unset. The first one with a value decides alone:
    // LC_ALL=C with LANG=zh_CN.UTF-8 gives English.
    if (value.isEmpty()) continue;
    const QString first = value.section(QLatin1Char(':'), 0, 0);
    return first.startsWith(QStringLiteral("zh")) ? Language::kChinese : Language::kEnglish;
  }
  return Language::kEnglish;
}

std::optional<Language> LanguageNamed(const QString& name) {
  if (name == QStringLiteral("zh")) return Language::kChinese;
  if (name == QStringLiteral("en")) return Language::kEnglish;
  return std::nullopt;
}

LanguageChoice ChooseLanguage(const QStringList& arguments,
                              const QProcessEnvironment& environment) {
  std::optional<QString> named;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) break;
    if (argument == kLangOption) {
      // The increment consumes the value, so it is not read as an option itself. A missing value
      // is stored as an empty name, which ends in an error instead of passing for no --lang.
      named = i + 1 < arguments.size() ? arguments[++i] : QString();
    } else if (argument.startsWith(kLangOption + QLatin1Char('='))) {
      named = argument.mid(kLangOption.size() + 1);
    }
  }
  LanguageChoice choice{LanguageFromEnvironment(environment), {}};
  if (!named) return choice;
  if (const std::optional<Language> language = LanguageNamed(*named)) {
    choice.language = *language;
  } else {
    choice.error = QStringLiteral("--lang is zh or en, not \"%1\"").arg(*named);
  }
  return choice;
}

}  // namespace tessivar::interface_text
