#include "tests/platform/modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

namespace tessivar::platform::qt::window_testing {
namespace {

// Calls `answer` with the first modal widget of type T, polling until one is up.
template <typename T>
void WhenModal(std::function<void(T*)> answer, int triesLeft = 500) {
  QTimer::singleShot(10, [answer = std::move(answer), triesLeft] {
    if (auto* box = qobject_cast<T*>(QApplication::activeModalWidget())) {
      answer(box);
    } else if (triesLeft > 0) {
      WhenModal<T>(answer, triesLeft - 1);
    }
  });
}

}  // namespace

void AnswerFileDialog(const QString& path) {
  WhenModal<QFileDialog>([path](QFileDialog* dialog) {
    dialog->selectFile(path);
    // The dialog may still put its initial name into the field once its folder has been
    // read; typing the path into the field is what counts.
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      field->setText(path);
    }
    // accept() is protected; the slot is reached as a button press would reach it.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
}

void AnswerPrintDialog(const QString& pdfPath, const QString& screenshot) {
  WhenModal<QPrintDialog>([pdfPath, screenshot](QPrintDialog* dialog) {
    if (pdfPath.isEmpty()) {
      QMetaObject::invokeMethod(dialog, "reject", Qt::DirectConnection);
      return;
    }
    // The printer list ends with the PDF file entry, whatever printers the system has.
    for (QComboBox* printers : dialog->findChildren<QComboBox*>()) {
      const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
      if (pdf >= 0) printers->setCurrentIndex(pdf);
    }
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
      field->setText(pdfPath);
    }
    if (!screenshot.isEmpty()) {
      QDir().mkpath(QFileInfo(screenshot).absolutePath());
      dialog->grab().save(screenshot);
    }
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
}

void AnswerMessageBox(QStringList* texts) {
  WhenModal<QMessageBox>([texts](QMessageBox* box) {
    texts->append(box->text());
    const QList<QAbstractButton*> buttons = box->buttons();
    QAbstractButton* first = box->button(QMessageBox::Yes);
    if (first == nullptr) first = box->button(QMessageBox::Ok);
    if (first == nullptr && !buttons.isEmpty()) first = buttons.constFirst();
    if (first != nullptr) first->click();
  });
}

}  // namespace tessivar::platform::qt::window_testing
