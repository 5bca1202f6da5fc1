// The real window in both interface languages: every text shown in the language and
// within its control's specified size, Qt's own dialogs in Chinese under Chinese, and
// analysis files that do not depend on the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <map>
#include <memory>

#include "core/result_line.h"
#include "interface_text/chinese_text.h"
#include "interface_text/interface_translation.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform_services.h"
#include "tests/interface_text/translation_support.h"
#include "tests/platform/modal_answers.h"
#include "tests/platform/workflow_window_fixture.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

using interface_text::InterfaceTranslation;
using interface_text::Language;
namespace translation_testing = interface_text::translation_testing;

// Room a push button's text leaves free on each side, and a line edit's beyond its frame.
constexpr int kButtonSideRoom = 3;
constexpr int kEditSideRoom = 2;

QString WithoutMnemonic(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The width of a line edit's text as it lays it out: tabs reach the next stop of the
// layout's default distance, so the hints' four leading tabs take room too.
int LaidOutWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return static_cast<int>(std::ceil(line.naturalTextWidth()));
}

// By how many pixels the widget's text runs beyond the room its size gives it; 0 when it
// fits.
int Overflow(const QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  int needed = 0;
  const int room = widget->width();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    needed = metrics.horizontalAdvance(WithoutMnemonic(button->text())) + 2 * kButtonSideRoom;
  } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
    // The indicator, its spacing and the text, as the style lays them out.
    needed = box->sizeHint().width();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    const int frame =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    needed = LaidOutWidth(edit->text(), edit->font()) + 2 * (frame + kEditSideRoom);
  } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return 0;
    if (label->wordWrap()) return std::max(0, label->heightForWidth(room) - label->height());
    needed = metrics.horizontalAdvance(label->text());
  }
  return std::max(0, needed - room);
}

QString TextOf(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// Every text widget `dialog` shows fits its control; under English none shows Chinese.
void ExpectTextsFit(const QWidget& dialog, Language language) {
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    const QString text = TextOf(widget);
    // Hidden controls (the number echoes of the colour components) show nothing.
    if (text.isEmpty() || !widget->isVisibleTo(&dialog)) continue;
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(Overflow(widget), 0) << "pixels beyond a control of " << widget->width();
    if (language == Language::kEnglish) {
      EXPECT_FALSE(interface_text::HoldsChinese(text));
    }
  }
  if (language == Language::kEnglish) {
    EXPECT_FALSE(interface_text::HoldsChinese(dialog.windowTitle()));
  }
}

// The window built and initialised in one language, shown on the offscreen platform.
class WindowIn {
 public:
  explicit WindowIn(Language language) : translation(language) {
    window.SetEvents(&dialog);
    dialog.OnInitDialog();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  ~WindowIn() { window.End(DialogEnd::kCancel); }
  WindowIn(const WindowIn&) = delete;
  WindowIn& operator=(const WindowIn&) = delete;

  void Press(ControlId id) {
    auto* button = qobject_cast<QPushButton*>(window.Control(id));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    // Give the window back the activation a closed dialog had, as a window manager would.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QString FieldText(ControlId id) const {
    return qobject_cast<QLineEdit*>(window.Control(id))->text();
  }
  QByteArray SaveAs(const QString& path) {
    answers.AnswerFileDialog(path);
    Press(ui::kSaveButton);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  // Installed first, so the window is built in the language.
  InterfaceTranslation translation;
  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  ui::MainDialog dialog{services};
  // Dropped with the window, so no answer outlives it.
  window_testing::ModalAnswers answers;
};

class WindowLanguageTest : public ::testing::TestWithParam<Language> {};

TEST_P(WindowLanguageTest, EveryTextOfTheWindowAndItsBoxesFits) {
  WindowIn in(GetParam());
  ExpectTextsFit(in.window, GetParam());
  // Every status text and hint the handlers write, and the result field's texts.
  for (const std::string& header : translation_testing::TextHeaders()) {
    // The window's own headers, in GBK; the report's texts never reach the status line.
    if (header.find("/ui/") == std::string::npos) continue;
    for (const auto& constant : translation_testing::ReadTextConstants(header)) {
      if (constant.name.starts_with("kHint") || constant.name.starts_with("kStatus") ||
          constant.name == "kBanner") {
        SCOPED_TRACE(constant.name);
        in.services.SetText(ui::kStatusLine, constant.bytes);
        ExpectTextsFit(in.window, GetParam());
      }
    }
  }
  in.services.SetText(ui::kResultField, ui::texts::kResultCounting);
  ExpectTextsFit(in.window, GetParam());
  // The widest result line a picture of 2^28 pixels can give.
  in.services.SetText(ui::kResultField, core::ResultLine({268435456, 268435455}));
  ExpectTextsFit(in.window, GetParam());
  for (const DialogTemplate* box : {&ui::AboutBoxTemplate(), &ui::HelpBoxTemplate()}) {
    QDialog dialogBox;
    BuildDialog(dialogBox, *box, [](ControlId) {});
    SCOPED_TRACE(dialogBox.windowTitle().toStdString());
    ExpectTextsFit(dialogBox, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguageTest,
                         ::testing::Values(Language::kChinese, Language::kEnglish),
                         [](const ::testing::TestParamInfo<Language>& param) {
                           return param.param == Language::kChinese ? "Chinese" : "English";
                         });

// Count, a refresh that reads every field back (the result field included), Save; then
// Open file of what was saved and Save again.
TEST(WindowLanguage, AnAnalysisFileSavedUnderEnglishIsTheOneSavedUnderChinese) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::string line = core::ResultLine({2764, 280});
  const QByteArray storedLine(line.data(), static_cast<qsizetype>(line.size()));
  std::map<Language, QByteArray> saved;
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    const QString name =
        language == Language::kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    SCOPED_TRACE(name.toStdString());
    WindowIn in(language);
    in.answers.AnswerFileDialog(window_testing::TwoGrainsPath());
    in.Press(ui::kOpenPictureButton);
    in.Press(ui::kStartStatisticsButton);
    const QString shown = in.FieldText(ui::kResultField);
    EXPECT_EQ(shown,
              language == Language::kEnglish
                  ? QStringLiteral("Grain: 2764 units, chalk: 280 units, chalk degree: 10.130%!")
                  : QStringLiteral("米粒共： 2764 单位,垩白共： 280 单位,垩白度为： 10.130%！"));
    // After a count, what the count adds to the window is in the language and fits too.
    ExpectTextsFit(in.window, language);
    in.Press(ui::kRefreshBackgroundButton);
    const QString first = scratch.filePath(name + QStringLiteral("-first.tvr"));
    saved[language] = in.SaveAs(first);
    // The stored line is the format's own GBK line, whatever the window shows.
    EXPECT_TRUE(saved[language].endsWith(storedLine));
    in.answers.AnswerFileDialog(first);
    in.Press(ui::kOpenFileButton);
    EXPECT_EQ(in.FieldText(ui::kResultField), shown);
    EXPECT_EQ(in.SaveAs(scratch.filePath(name + QStringLiteral("-second.tvr"))), saved[language]);
  }
  EXPECT_EQ(saved[Language::kEnglish], saved[Language::kChinese]);
}

// What a test saw of a modal box of Qt's before closing it.
struct QtBoxSeen {
  QStringList labels;
  QStringList buttons;
  QStringList filters;
};

void SeeModalBox(const std::shared_ptr<QtBoxSeen>& seen, int triesLeft = 500) {
  QTimer::singleShot(10, [seen, triesLeft] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
      if (triesLeft > 0) SeeModalBox(seen, triesLeft - 1);
      return;
    }
    for (const QLabel* label : box->findChildren<QLabel*>()) seen->labels.append(label->text());
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      if (!button->text().isEmpty()) seen->buttons.append(button->text());
    }
    if (auto* fileDialog = qobject_cast<QFileDialog*>(box)) {
      seen->filters = fileDialog->nameFilters();
      fileDialog->reject();
    } else if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
      messageBox->button(QMessageBox::No)->click();
    }
  });
}

TEST(QtDialogsInChinese, TheFileDialogAndTheQuestionSpeakChinese) {
  const InterfaceTranslation translation(Language::kChinese);
  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  auto seen = std::make_shared<QtBoxSeen>();
  SeeModalBox(seen);
  EXPECT_FALSE(services.ShowFileDialog(
      {FileDialogKind::kOpen, {}, ui::texts::kFilterAnalysis, FileDialogFlags::kFileMustExist}));
  // Qt's own words, from Debian's Qt catalogs.
  EXPECT_TRUE(seen->labels.contains(QStringLiteral("文件名称(&N)：")))
      << seen->labels.join('|').toStdString();
  EXPECT_TRUE(seen->labels.contains(QStringLiteral("文件类型：")));
  EXPECT_TRUE(seen->labels.contains(QStringLiteral("查找范围：")));
  EXPECT_TRUE(seen->buttons.contains(QStringLiteral("打开(&O)")))
      << seen->buttons.join('|').toStdString();
  EXPECT_TRUE(seen->buttons.contains(QStringLiteral("取消")));
  EXPECT_EQ(seen->filters, QStringList{QStringLiteral("垩白分析文件 (*.tvr)")});

  seen = std::make_shared<QtBoxSeen>();
  SeeModalBox(seen);
  EXPECT_FALSE(services.AskYesNo(" \xD2\xD1\xB4\xE6\xD4\xDA"));
  EXPECT_TRUE(seen->buttons.contains(QStringLiteral("是(&Y)")))
      << seen->buttons.join('|').toStdString();
  EXPECT_TRUE(seen->buttons.contains(QStringLiteral("否(&N)")));
}

TEST(QtDialogsInEnglish, TheFileDialogNamesTheAnalysisFileInEnglish) {
  const InterfaceTranslation translation(Language::kEnglish);
  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  auto seen = std::make_shared<QtBoxSeen>();
  SeeModalBox(seen);
  EXPECT_FALSE(services.ShowFileDialog(
      {FileDialogKind::kOpen, {}, ui::texts::kFilterAnalysis, FileDialogFlags::kFileMustExist}));
  EXPECT_TRUE(seen->labels.contains(QStringLiteral("File &name:")));
  EXPECT_EQ(seen->filters, QStringList{QStringLiteral("Chalk analysis file (*.tvr)")});
}

}  // namespace
}  // namespace tessivar::platform::qt
