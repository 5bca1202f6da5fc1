// Conversions between Unicode and the byte strings the program keeps: its own texts and
// result lines are GBK, picture paths stored in analysis files are GB18030 (a superset of
// GBK, so every GBK path reads back the same and no path turns into '?').
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar::interface_text {

// GBK bytes as Unicode, for showing them.
QString FromGbk(std::string_view bytes);

// GBK bytes as UTF-8, for a terminal or a CSV file.
std::string GbkToUtf8(std::string_view bytes);

// A widget's Unicode text as GBK bytes; characters GBK cannot hold become '?'.
std::string ToGbk(const QString& text);

// A Unicode text as UTF-8 bytes.
std::string ToUtf8(const QString& text);

// A native path as the bytes an analysis file stores.
std::string PathToFileBytes(const QString& path);

// The bytes an analysis file stores as a native path; nothing when they are not valid
// GB18030.
std::optional<QString> PathFromFileBytes(std::string_view bytes);

}  // namespace tessivar::interface_text
