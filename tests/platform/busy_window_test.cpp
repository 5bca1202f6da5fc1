// The busy state in the real window: input queued while a large picture is opened and
// its passes run is dropped, never handled inside the pass nor after it; the wait
// pointer shows over the window for the whole pass, also while the window is disabled.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/qt/main_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/qt_platform_services.h"
#include "tests/platform/modal_answers.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

// The real services with a look inside: a step to run while a picture is decoded, and
// what the window showed each time the wait pointer was asked for.
class WatchedServices : public QtPlatformServices {
 public:
  explicit WatchedServices(MainWindow& window) : QtPlatformServices(window), window_(window) {}

  PictureLoadResult LoadPicture(const std::string& path,
                                std::vector<core::ColorWord> spare) override {
    if (duringLoad) duringLoad();
    return QtPlatformServices::LoadPicture(path, std::move(spare));
  }
  void SetCursorShape(CursorShape shape) override {
    QtPlatformServices::SetCursorShape(shape);
    if (shape != CursorShape::kWait) return;
    const QCursor* shown = QGuiApplication::overrideCursor();
    waits.push_back({shown != nullptr ? shown->shape() : Qt::BitmapCursor, window_.isEnabled()});
  }

  struct Wait {
    Qt::CursorShape shown;
    bool windowEnabled;
  };
  std::function<void()> duringLoad;
  std::vector<Wait> waits;

 private:
  MainWindow& window_;
};

// A mark posted behind queued input: once the event loop has delivered it, it has
// delivered (or dropped) everything queued before it, as the queue keeps its order.
class QueueMark : public QObject {
 public:
  void Post() {
    reached_ = false;
    QCoreApplication::postEvent(this, new QEvent(kType));
  }
  bool WaitUntilReached() {
    return QTest::qWaitFor([this] { return reached_; }, 30000);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kType) return QObject::event(event);
    reached_ = true;
    return true;
  }

 private:
  static inline const auto kType = static_cast<QEvent::Type>(QEvent::registerEventType());
  bool reached_ = false;
};

class BusyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    window.SetEvents(&dialog);
    dialog.OnInitDialog();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void TearDown() override {
    // First: an answer still waiting may hold a list that went with the test's body.
    answers.Cancel();
    window.End(DialogEnd::kCancel);
  }

  // A click on a button as the window system queues it: press and release wait in the
  // window's event queue until the event loop next runs.
  void QueueClick(ControlId id) {
    QWidget* button = window.Control(id);
    const QPointF at = button->mapTo(&window, button->rect().center());
    const QPointF global = window.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(window.windowHandle(),
                                  new QMouseEvent(type, at, at, global, Qt::LeftButton, held, {}));
    }
  }
  void OpenPicture(const QString& path) {
    answers.AnswerFileDialog(path);
    QTest::mouseClick(qobject_cast<QPushButton*>(window.Control(ui::kOpenPictureButton)),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QString ResultShown() const {
    return qobject_cast<QLineEdit*>(window.Control(ui::kResultField))->text();
  }
  // A picture of 4000 x 3000 dark pixels with a grey grain holding a white core.
  QString LargePicture() {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor(10, 10, 10));
    for (int x = 1000; x < 3000; ++x) {
      for (int y = 800; y < 2200; ++y) {
        const bool core = x >= 1500 && x < 2500 && y >= 1200 && y < 1800;
        picture.setPixelColor(x, y, core ? QColor(240, 240, 240) : QColor(120, 120, 120));
      }
    }
    const QString path = scratch.filePath(QStringLiteral("large.bmp"));
    EXPECT_TRUE(picture.save(path, "BMP"));
    return path;
  }

  MainWindow window{ui::MainWindowTemplate()};
  WatchedServices services{window};
  ui::MainDialog dialog{services};
  QTemporaryDir scratch;
  window_testing::ModalAnswers answers;
  QueueMark mark;
};

TEST_F(BusyWindowTest, StartStatisticsClickedWhileAPictureOpensIsDropped) {
  const QString path = LargePicture();
  // First Open picture, so that Start statistics is enabled when the click comes.
  OpenPicture(path);
  ASSERT_TRUE(window.Control(ui::kStartStatisticsButton)->isEnabled());
  services.duringLoad = [this] {
    QueueClick(ui::kStartStatisticsButton);
    mark.Post();
  };
  OpenPicture(path);
  services.duringLoad = nullptr;
  ASSERT_TRUE(mark.WaitUntilReached());
  // Handled inside the pass, it would have counted with the thresholds of the reset
  // (255) and shown "垩白共： 0" while the outlines of 159 came up.
  EXPECT_EQ(ResultShown(), QString());
  EXPECT_EQ(dialog.resultText, "");
  EXPECT_TRUE(dialog.State().chalkOutlineShown);
  EXPECT_EQ(dialog.State().chalk.hi, 159);

  // The same click queued outside a pass is taken: the test sees what it would miss.
  QueueClick(ui::kStartStatisticsButton);
  mark.Post();
  ASSERT_TRUE(mark.WaitUntilReached());
  EXPECT_TRUE(ResultShown().startsWith(QStringLiteral("米粒共： "))) << ResultShown().toStdString();
}

TEST_F(BusyWindowTest, TheWaitPointerShowsForTheGrainPassOverTheDisabledWindow) {
  OpenPicture(LargePicture());
  services.waits.clear();
  QTest::mouseClick(qobject_cast<QPushButton*>(window.Control(ui::kBackgroundSettingButton)),
                    Qt::LeftButton);
  QTest::mouseClick(window.Picture(), Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_EQ(dialog.State().background.color, core::MakeColorWord(10, 10, 10));
  // One pass, the grain pass, with the window disabled around it: the wait pointer is
  // the application's, which Qt shows over a disabled window too.
  ASSERT_EQ(services.waits.size(), 1u);
  EXPECT_EQ(services.waits[0].shown, Qt::WaitCursor);
  EXPECT_FALSE(services.waits[0].windowEnabled);
  // Afterwards the window's own arrow again.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(window.isEnabled());
}

}  // namespace
}  // namespace tessivar::platform::qt
