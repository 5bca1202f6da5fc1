// Texts as the interface shows them: every text the program shows passes through here,
// so it appears in the language of the installed InterfaceTranslation. The program's
// own texts are their own source in one translation context.
#pragma once

#include <QString>
#include <string_view>

namespace tessivar::interface_text {

// The one context of the program's texts in its catalogs.
inline constexpr char kTextContext[] = "Tessivar";

// `text` in the interface language; unchanged when no catalog knows it.
QString Shown(const QString& text);

// GBK bytes, decoded, in the interface language.
QString ShownFromGbk(std::string_view gbk);

}  // namespace tessivar::interface_text
