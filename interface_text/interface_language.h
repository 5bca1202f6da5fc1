// The language of the interface: Chinese, the program's own, or English. It follows the
// system's locale variables unless the command line names one with --lang.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace tessivar::interface_text {

enum class Language { kChinese, kEnglish };

// Chinese when the first locale variable set (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in
// gettext's order of precedence) starts with "zh"; English otherwise, also when none is
// set. LANGUAGE may be a list ("zh_CN:en"); its first entry decides.
Language LanguageFromEnvironment(const QProcessEnvironment& environment);

// "zh" or "en"; nothing for any other name.
std::optional<Language> LanguageNamed(const QString& name);

struct LanguageChoice {
  Language language = Language::kEnglish;
  // Set when --lang was given without a value or with a name other than zh and en.
  QString error;
};

// The language of `arguments` (the program name first): the last "--lang NAME" or
// "--lang=NAME", else the environment's.
LanguageChoice ChooseLanguage(const QStringList& arguments, const QProcessEnvironment& environment);

}  // namespace tessivar::interface_text
