// Scripted answers for the modal boxes a handler opens on the real window: each answer
// waits for the box to come up inside the handler's own modal loop and answers it as a
// user would. The answers belong to one test: a fixture owns them and cancels them when
// its test ends, so an answer whose box never came cannot reach a later test's box.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace tessivar::platform::qt::window_testing {

class ModalAnswers {
 public:
  ModalAnswers() = default;
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  // The next file dialog gets `path` typed in and is confirmed.
  void AnswerFileDialog(const QString& path);

  // The next print dialog gets "Print to File (PDF)" chosen with `pdfPath` typed in as
  // the file, and is confirmed; with an empty path it is cancelled instead. With
  // `screenshot`, the filled-in dialog is saved there as a PNG first.
  void AnswerPrintDialog(const QString& pdfPath, const QString& screenshot = QString());

  // The next box built from a dialog template that asks for something (the sample
  // details) gets the texts of `fields` typed into its fields (by control id) and is
  // closed with OK, or with Cancel when `accept` is false; with `screenshot`, the box as
  // filled in is saved there as a PNG first.
  void AnswerFormBox(const QMap<int, QString>& fields, bool accept = true,
                     const QString& screenshot = QString());

  // The next message box is closed with its first button (OK, or Yes for a question);
  // its text is appended to `texts`, which must outlive this test's answers.
  void AnswerMessageBox(QStringList* texts);

  // The next message box is closed with `button`; its text and its buttons' texts are
  // appended to `texts` and `buttons`, which must outlive this test's answers.
  void AnswerQuestion(QMessageBox::StandardButton button, QStringList* texts, QStringList* buttons);

  // Drops every answer still waiting for its box.
  void Cancel();

 private:
  template <typename T, typename Answer>
  void WhenModal(Answer answer, bool exactly = false);

  // The context of every waiting answer's timer: deleting it stops them all.
  std::unique_ptr<QObject> waiting_ = std::make_unique<QObject>();
};

}  // namespace tessivar::platform::qt::window_testing
