// Names as the report prints them: control characters and marks that reorder text shown
// escaped as on the batch tool's terminal (core/escaped_text.h), so a name with a line
// feed in it stays on its line and an escape sequence prints as text.
#pragma once

#include <QString>
#include <string_view>

#include "core/escaped_text.h"

namespace tessivar::report {

inline QString EscapedName(const QString& name) {
  return QString::fromStdString(core::EscapedText(std::u16string_view(
      reinterpret_cast<const char16_t*>(name.utf16()), static_cast<std::size_t>(name.size()))));
}

}  // namespace tessivar::report
