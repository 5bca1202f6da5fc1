// Scripted answers for the modal boxes a handler opens on the real window: each helper
// waits for the box to come up inside the handler's own modal loop and answers it as a
// user would.
#pragma once

#include <QString>
#include <QStringList>

namespace tessivar::platform::qt::window_testing {

// The next file dialog gets `path` typed in and is confirmed.
void AnswerFileDialog(const QString& path);

// The next print dialog gets "Print to File (PDF)" chosen with `pdfPath` typed in as
// the file, and is confirmed; with an empty path it is cancelled instead. With
// `screenshot`, the filled-in dialog is saved there as a PNG first.
void AnswerPrintDialog(const QString& pdfPath, const QString& screenshot = QString());

// The next message box is closed with its first button (OK, or Yes for a question);
// its text is appended to `texts`, which must outlive the box.
void AnswerMessageBox(QStringList* texts);

}  // namespace tessivar::platform::qt::window_testing
