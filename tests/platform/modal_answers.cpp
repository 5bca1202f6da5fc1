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
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/control_factory.h"

namespace tessivar::platform::qt::window_testing {

// Calls `answer` with the first modal widget of type T (of exactly that class where
// `exactly`), polling until one is up or the answers are cancelled.
template <typename T, typename Answer>
void ModalAnswers::WhenModal(Answer answer, bool exactly) {
  auto* poll = new QTimer(waiting_.get());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, exactly, answer = std::move(answer)] {
    auto* box = qobject_cast<T*>(QApplication::activeModalWidget());
    if (box == nullptr || (exactly && box->metaObject() != &T::staticMetaObject)) return;
    // Once only: the box may open a nested loop of its own before it closes.
    poll->stop();
    poll->deleteLater();
    answer(box);
  });
  poll->start(10);
}

void ModalAnswers::AnswerFileDialog(const QString& path) {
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

void ModalAnswers::AnswerPrintDialog(const QString& pdfPath, const QString& screenshot) {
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

void ModalAnswers::AnswerFormBox(const QMap<int, QString>& fields, bool accept,
                                 const QString& screenshot) {
  // Only a plain dialog of the program's own: Qt's file and print dialogs are others.
  WhenModal<QDialog>(
      [fields, accept, screenshot](QDialog* box) {
        for (QWidget* control : box->findChildren<QWidget*>()) {
          const QVariant id = control->property(kControlIdProperty);
          if (!id.isValid() || !fields.contains(id.toInt())) continue;
          if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(fields[id.toInt()]);
          if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
            lines->setPlainText(fields[id.toInt()]);
          }
        }
        if (!screenshot.isEmpty()) {
          QDir().mkpath(QFileInfo(screenshot).absolutePath());
          box->grab().save(screenshot);
        }
        const int press = accept ? kDialogOkId : kDialogCancelId;
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
          if (button->property(kControlIdProperty).toInt() == press) button->click();
        }
      },
      true);
}

void ModalAnswers::AnswerMessageBox(QStringList* texts) {
  WhenModal<QMessageBox>([texts](QMessageBox* box) {
    texts->append(box->text());
    const QList<QAbstractButton*> buttons = box->buttons();
    QAbstractButton* first = box->button(QMessageBox::Yes);
    if (first == nullptr) first = box->button(QMessageBox::Ok);
    if (first == nullptr && !buttons.isEmpty()) first = buttons.constFirst();
    if (first != nullptr) first->click();
  });
}

void ModalAnswers::AnswerQuestion(QMessageBox::StandardButton button, QStringList* texts,
                                  QStringList* buttons) {
  WhenModal<QMessageBox>([button, texts, buttons](QMessageBox* box) {
    texts->append(box->text());
    for (const QAbstractButton* each : box->buttons()) buttons->append(each->text());
    if (QAbstractButton* chosen = box->button(button)) chosen->click();
  });
}

void ModalAnswers::Cancel() {
  waiting_ = std::make_unique<QObject>();
}

}  // namespace tessivar::platform::qt::window_testing
