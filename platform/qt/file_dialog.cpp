/*
 * Runs a modal open or save dialog and returns the chosen path, or nothing when it is cancelled.
 * RunFileDialog sets up one QFileDialog through ConfigureFileDialog, which takes its patterns from
 * NameFiltersOf, and shows it again until the choice passes the folder check. ChoiceOf then adds
 * the extension. Filter text comes in as GBK, the initial name as UTF-8.
 */
#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  const bool open = request.kind == FileDialogKind::kOpen;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(HasFlag(request.flags, FileDialogFlags::kFileMustExist)
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);
  // Qt's dialog offers no read-only choice, so kHideReadOnly needs nothing here.
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   open || !HasFlag(request.flags, FileDialogFlags::kOverwritePrompt));
  dialog.setNameFilters(NameFiltersOf(request.filter));
  const QFileInfo initial(QString::fromUtf8(request.initialName));
  if (!request.initialName.empty()) {
    // A folder that does not exist is passed over, but the file name is still offered.
    if (initial.dir().exists()) dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
  }
}

QStringList NameFiltersOf(std::string_view filter) {
  const QStringList parts = interface_text::ShownFromGbk(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts go in pairs: "Pictures (*.a)|*.a;*.b|" splits into three, the last one empty, so the
  // loop runs once and yields "Pictures (*.a *.b)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

FileChoice ChoiceOf(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Searched in the file name alone, so a dot in a folder name does not count; "a.tar.gz" gives
  // "gz".
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return {interface_text::ToUtf8(path),
          dot < 0 ? std::string() : interface_text::ToUtf8(name.mid(dot + 1))};
}

std::optional<FileChoice> RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent);
  ConfigureFileDialog(dialog, request);
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString path = dialog.selectedFiles().constFirst();
    const bool folderMissing = !QFileInfo(path).dir().exists();
    // Without kPathMustExist a path in a missing folder is returned as it is.
    if (!HasFlag(request.flags, FileDialogFlags::kPathMustExist) || !folderMissing) {
      return ChoiceOf(path);
    }
    // "The folder does not exist: ..." in the dialog's own words; choose again.
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         interface_text::Shown(QStringLiteral("路径不存在：%1"))
                             .arg(QFileInfo(path).absolutePath()));
  }
  return std::nullopt;
}

}  // namespace tessivar::platform::qt
