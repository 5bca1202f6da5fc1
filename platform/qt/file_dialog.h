// The open and save-as dialogs: the program's filter strings and flags in Qt's terms,
// and the chosen path with its extension.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string_view>

#include "platform/platform_services.h"

namespace tessivar::platform::qt {

// "Desc (*.a)|*.a;*.b|" (GBK) as Qt name filters, "Desc (*.a *.b)"; the patterns after
// each '|' decide, whatever the description's parentheses say.
QStringList NameFiltersOf(std::string_view filter);

// The full path and the extension of its file name (after the last dot, empty when
// there is none).
FileChoice ChoiceOf(const QString& path);

// Mode, options, filters and the initial folder and name of `dialog` for `request`.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

std::optional<FileChoice> RunFileDialog(QWidget* parent, const FileDialogRequest& request);

}  // namespace tessivar::platform::qt
