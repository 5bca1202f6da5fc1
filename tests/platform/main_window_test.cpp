// The real main window on the offscreen platform, driven by the real handlers.
#include "platform/qt/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/qt/code_page.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/qt_platform_services.h"
#include "platform/qt/swatch.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

// Passes everything to the handlers but records commands and clicks; commands are
// passed on only when asked, so a test can press buttons whose handlers open boxes.
class RecordingEvents : public WindowEvents {
 public:
  explicit RecordingEvents(ui::MainDialog& inner) : inner_(inner) {}
  void OnInitDialog() override { inner_.OnInitDialog(); }
  void OnCommand(ControlId id) override {
    commands.push_back(id);
    if (forwardCommands) inner_.OnCommand(id);
  }
  void OnLeftButtonDown(core::PicturePoint point) override { clicks.push_back(point); }
  void OnTimer(int timerId) override { ticks.push_back(timerId); }
  void OnSystemCommand(unsigned command) override { inner_.OnSystemCommand(command); }
  void OnCancel() override {
    ++cancels;
    inner_.OnCancel();
  }

  bool forwardCommands = false;
  std::vector<ControlId> commands;
  std::vector<core::PicturePoint> clicks;
  std::vector<int> ticks;
  int cancels = 0;

 private:
  ui::MainDialog& inner_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetEvents(&events);
    events.OnInitDialog();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QRect Pixels(const DialogRect& rect) const { return DialogRectToPixels(rect, base()); }
  DialogBaseUnits base() const { return window.Built().base; }
  QWidget* Control(ControlId id) const { return window.Control(id); }
  // The control's rectangle in the window's coordinates.
  QRect PlaceInWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  }

  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  ui::MainDialog dialog{services};
  RecordingEvents events{dialog};
};

TEST_F(MainWindowTest, HasTheTemplateCaptionSizeAndFrame) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessivar"));
  EXPECT_EQ(window.size(), QSize(DialogXToPixels(503, base()), DialogYToPixels(345, base())));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(window.font().pointSize(), 9);
}

TEST_F(MainWindowTest, EveryControlHasItsIdKindPlaceVisibilityAndEnabledState) {
  const auto& layout = ui::MainWindowTemplate().controls;
  const auto& controls = window.Built().controls;
  ASSERT_EQ(controls.size(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const ControlTemplate& expected = layout[i];
    const QWidget* widget = controls[i];
    SCOPED_TRACE(testing::Message() << "control " << i << " id " << expected.id);
    EXPECT_EQ(widget->property(kControlIdProperty).toInt(), expected.id);
    EXPECT_EQ(widget->isHidden(), HasStyle(expected.style, ControlStyle::kHidden));
    switch (expected.kind) {
      case ControlKind::kPushButton:
        EXPECT_NE(qobject_cast<const QPushButton*>(widget), nullptr);
        break;
      case ControlKind::kEdit:
        EXPECT_NE(qobject_cast<const QLineEdit*>(widget), nullptr);
        break;
      case ControlKind::kUpDown:
        EXPECT_NE(qobject_cast<const QSpinBox*>(widget), nullptr);
        break;
      case ControlKind::kSwatch:
        EXPECT_NE(qobject_cast<const Swatch*>(widget), nullptr);
        break;
      case ControlKind::kPictureArea:
        EXPECT_NE(qobject_cast<const PictureArea*>(widget), nullptr);
        break;
      default:
        EXPECT_NE(qobject_cast<const QLabel*>(widget), nullptr);
        break;
    }
    if (expected.kind != ControlKind::kBitmap) {
      EXPECT_EQ(PlaceInWindow(widget), Pixels(expected.place));
    }
  }
  // The banner takes the size of its bitmap at the template's corner.
  EXPECT_EQ(PlaceInWindow(controls.back()), QRect(0, 0, 78, 325));
}

TEST_F(MainWindowTest, ButtonsShowTheirChineseTexts) {
  struct Case {
    ControlId id;
    const char* text;
    DialogRect place;
  };
  const Case cases[] = {
      {1003, "打开图片", {0, 238, 42, 14}}, {1002, "打开文件", {0, 253, 42, 14}},
      {1010, "背景设置", {62, 7, 42, 14}},  {1040, "刷新背景设置", {150, 7, 55, 14}},
      {1012, "垩白设置", {225, 7, 45, 14}}, {1041, "刷新垩白设置", {314, 7, 57, 14}},
      {1014, "开始统计", {62, 24, 42, 14}}, {1004, "保存", {0, 268, 42, 14}},
      {1005, "打印", {0, 283, 42, 14}},     {1007, "关于", {0, 298, 42, 14}},
      {1006, "帮助", {0, 313, 42, 14}},     {1000, "关闭", {0, 328, 42, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto* button = qobject_cast<const QPushButton*>(Control(c.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(button->geometry(), Pixels(c.place));
  }
}

TEST_F(MainWindowTest, StartsWithTheGroupDisabledFocusOnOpenPictureAndTheBanner) {
  for (const ControlId id : {1005, 1004, 1009, 1010, 1016, 1012, 1017, 1014, 1030, 1032, 1031,
                             1035, 1037, 1036, 1038, 1027, 1039, 1026, 1034, 1033, 1040, 1041}) {
    EXPECT_FALSE(Control(id)->isEnabled()) << id;
  }
  for (const ControlId id : {1003, 1002, 1007, 1006, 1000, 1008, 1015}) {
    EXPECT_TRUE(Control(id)->isEnabled()) << id;
  }
  EXPECT_FALSE(Control(1011)->isEnabled());
  EXPECT_FALSE(Control(1013)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Control(ui::kOpenPictureButton));
  EXPECT_EQ(services.FocusedControl(), ui::kOpenPictureButton);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(ui::kStatusLine))->text(),
            FromGbk(ui::texts::kBanner));
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(qobject_cast<QPushButton*>(Control(ui::kOpenPictureButton))->isDefault());
}

TEST_F(MainWindowTest, TabOrderIsTemplateOrderOverTheTabStops) {
  std::vector<ControlId> chain;
  QWidget* widget = Control(ui::kOpenPictureButton);
  for (int step = 0; step < 200 && chain.size() < 18; ++step) {
    if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(ControlIdOf(widget, &window));
    widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(chain, (std::vector<ControlId>{1003, 1002, 1010, 1030, 1032, 1031, 1040, 1012, 1035,
                                           1037, 1036, 1041, 1014, 1004, 1005, 1007, 1006, 1000}));

  // Tab skips the disabled group and the hidden fields.
  std::vector<ControlId> visited;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(*services.FocusedControl());
  }
  EXPECT_EQ(visited, (std::vector<ControlId>{1002, 1007, 1006, 1000, 1003}));
}

TEST_F(MainWindowTest, EnterRunsTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  Control(ui::kResultField)->setFocus();
  QTest::keyClick(Control(ui::kResultField), Qt::Key_Return);
  Control(ui::kOpenFileButton)->setFocus();
  QTest::keyClick(Control(ui::kOpenFileButton), Qt::Key_Return);
  EXPECT_EQ(events.commands, (std::vector<ControlId>{ui::kOpenPictureButton, ui::kOpenFileButton}));
}

TEST_F(MainWindowTest, CloseEndsAcceptedAndEscEndsRejected) {
  events.forwardCommands = true;
  qobject_cast<QPushButton*>(Control(ui::kCloseButton))->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());

  MainWindow second(ui::MainWindowTemplate());
  QtPlatformServices secondServices(second);
  ui::MainDialog secondDialog(secondServices);
  RecordingEvents secondEvents(secondDialog);
  second.SetEvents(&secondEvents);
  secondEvents.OnInitDialog();
  second.show();
  second.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  QTest::keyClick(&second, Qt::Key_Escape);
  EXPECT_EQ(secondEvents.cancels, 1);
  EXPECT_EQ(second.result(), QDialog::Rejected);
  EXPECT_FALSE(second.isVisible());
}

TEST_F(MainWindowTest, TheCloseBoxEndsAsCancel) {
  window.close();
  EXPECT_EQ(events.cancels, 1);
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(MainWindowTest, ThePointerShapeHoldsOverEveryControl) {
  const struct {
    CursorShape shape;
    Qt::CursorShape qt;
  } cases[] = {{CursorShape::kWait, Qt::WaitCursor},
               {CursorShape::kChalkPick, Qt::BitmapCursor},
               {CursorShape::kArrow, Qt::ArrowCursor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    services.SetCursorShape(c.shape);
    // The edit fields too: none brings its text cursor.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
      EXPECT_EQ(widget->cursor().shape(), c.qt) << widget->metaObject()->className();
    }
  }
  services.SetCursorShape(CursorShape::kChalkPick);
  EXPECT_EQ(window.cursor().hotSpot(), QPoint(12, 1));
  EXPECT_EQ(window.cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(MainWindowTest, ClicksReachTheWindowInPictureCoordinatesThroughTheScrollOffset) {
  auto canvas = core::PictureCanvas::Create(2000, 1500, 0x00204060u);
  ASSERT_TRUE(canvas.has_value());
  services.ShowCanvas(*canvas);
  PictureArea* area = window.Picture();
  EXPECT_EQ(area->size(), QSize(2000, 1500));
  PictureScroller* scroller = window.Scroller();
  EXPECT_EQ(PlaceInWindow(scroller), Pixels({61, 57, 442, 270}));
  scroller->horizontalScrollBar()->setValue(300);
  scroller->verticalScrollBar()->setValue(200);

  // The picture area is still disabled: clicks on it go to the window all the same.
  const QPoint origin = Pixels({61, 57, 0, 0}).topLeft();
  QTest::mouseClick(&window, Qt::LeftButton, {}, origin + QPoint(10, 20));
  // Left of the picture area, over no control.
  QTest::mouseClick(&window, Qt::LeftButton, {}, origin + QPoint(-5, 20));
  // The right button is no pick.
  QTest::mouseClick(&window, Qt::RightButton, {}, origin + QPoint(10, 20));
  ASSERT_EQ(events.clicks.size(), 2u);
  EXPECT_EQ(events.clicks[0], (core::PicturePoint{310, 220}));
  EXPECT_EQ(events.clicks[1], (core::PicturePoint{295, 220}));
}

TEST_F(MainWindowTest, ASmallPictureDoesNotScroll) {
  auto canvas = core::PictureCanvas::Create(100, 80, 0x00FFFFFFu);
  ASSERT_TRUE(canvas.has_value());
  services.ShowCanvas(*canvas);
  EXPECT_EQ(PlaceInWindow(window.Picture()),
            QRect(Pixels({61, 57, 0, 0}).topLeft(), QSize(100, 80)));
  EXPECT_FALSE(window.Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window.Scroller()->verticalScrollBar()->isVisible());
}

TEST_F(MainWindowTest, ThePictureAreaShowsTheCanvasColours) {
  auto canvas = core::PictureCanvas::Create(40, 30, core::MakeColorWord(0x11, 0x22, 0x33));
  ASSERT_TRUE(canvas.has_value());
  canvas->Set(5, 6, core::kCyanMark);
  services.ShowCanvas(*canvas);
  const QImage shown = window.Picture()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0x11, 0x22, 0x33));
  // Cyan is green and blue: the high bytes of the word.
  EXPECT_EQ(shown.pixelColor(5, 6), QColor(0, 255, 255));
}

TEST_F(MainWindowTest, SwatchFillsTheInteriorFromOneOneUntilTheSystemRepaints) {
  services.EnableControl(ui::kBackgroundSwatch, true);
  services.FillSwatch(ui::kBackgroundSwatch, core::MakeColorWord(0x11, 0x22, 0x33));
  auto* swatch = qobject_cast<Swatch*>(Control(ui::kBackgroundSwatch));
  const QImage shown = swatch->grab().toImage();
  const QRect inside = swatch->contentsRect();
  const QColor fill(0x11, 0x22, 0x33);
  EXPECT_EQ(shown.pixelColor(inside.left() + 1, inside.top() + 1), fill);
  EXPECT_EQ(shown.pixelColor(inside.right(), inside.bottom()), fill);
  EXPECT_NE(shown.pixelColor(inside.left(), inside.top() + 3), fill);
  EXPECT_NE(shown.pixelColor(inside.left() + 3, inside.top()), fill);

  QExposeEvent expose(QRegion(window.rect()));
  QCoreApplication::sendEvent(window.windowHandle(), &expose);
  EXPECT_FALSE(swatch->FillColor().has_value());
  EXPECT_NE(swatch->grab().toImage().pixelColor(inside.left() + 3, inside.top() + 3), fill);
}

TEST_F(MainWindowTest, FieldsExchangeGbkText) {
  services.SetText(ui::kResultField, ui::texts::kStatusCount);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(ui::kResultField))->text(),
            QStringLiteral("统计垩白度"));
  EXPECT_EQ(services.GetText(ui::kResultField), ui::texts::kStatusCount);
  dialog.backgroundEcho.lo = 42;
  dialog.Push();
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(ui::kBackgroundLoEcho))->text(), QStringLiteral("42"));
}

TEST_F(MainWindowTest, ThePointerMovesOntoAPictureScrolledIntoView) {
  auto canvas = core::PictureCanvas::Create(2000, 1500, 0);
  ASSERT_TRUE(canvas.has_value());
  services.ShowCanvas(*canvas);
  const core::PicturePoint far{1500, 1200};
  const bool moved = services.MovePointerTo(far);
  const QRect shown(-window.Picture()->pos(), window.Scroller()->viewport()->size());
  EXPECT_TRUE(shown.contains(far.x, far.y)) << shown.x() << "," << shown.y();
  if (moved) {
    EXPECT_EQ(window.Picture()->mapFromGlobal(QCursor::pos()), QPoint(far.x, far.y));
  }
}

TEST_F(MainWindowTest, TheCodePageConvertsBothWays) {
  EXPECT_EQ(services.Utf8FromGbk(ui::texts::kButtonOpenPicture), "打开图片");
  EXPECT_EQ(services.GbkFromUtf8("/数据/样品.bmp"), "/\xCA\xFD\xBE\xDD/\xD1\xF9\xC6\xB7.bmp");
  EXPECT_EQ(services.GbkFromUtf8("😀"), "?");
  const std::string bytes = services.PathToFileBytes("/数据/😀.bmp");
  EXPECT_EQ(services.PathFromFileBytes(bytes), "/数据/😀.bmp");
  EXPECT_FALSE(services.PathFromFileBytes("\x81").has_value());
}

TEST_F(MainWindowTest, DisablingTheWindowStopsInputToEveryControl) {
  services.EnableWindow(false);
  EXPECT_FALSE(Control(ui::kCloseButton)->isEnabled());
  services.EnableWindow(true);
  EXPECT_TRUE(Control(ui::kCloseButton)->isEnabled());
  EXPECT_FALSE(Control(ui::kSaveButton)->isEnabled());
}

TEST_F(MainWindowTest, TimerTicksReachTheHandlers) {
  services.StartTimer(ui::kHintTimerId, 10);
  EXPECT_TRUE(window.TimerRunning(ui::kHintTimerId));
  EXPECT_TRUE(QTest::qWaitFor([&] { return events.ticks.size() >= 2; }, 2000));
  services.StopTimer(ui::kHintTimerId);
  EXPECT_FALSE(window.TimerRunning(ui::kHintTimerId));
  EXPECT_EQ(events.ticks.front(), ui::kHintTimerId);
}

// What a test saw of a modal box before pressing its button.
struct BoxSeen {
  QString title;
  QSize size;
  QString okText;
  QStringList labels;
  bool okWasDefault = false;
};

TEST_F(MainWindowTest, AboutAndHelpOpenTheirBoxes) {
  for (const ControlId button : {ui::kAboutButton, ui::kHelpButton}) {
    SCOPED_TRACE(button);
    auto seen = std::make_shared<BoxSeen>();
    QTimer::singleShot(0, [seen] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen->title = box->windowTitle();
      seen->size = box->size();
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) seen->labels.append(label->text());
      }
      for (QPushButton* ok : box->findChildren<QPushButton*>()) {
        seen->okText = ok->text();
        seen->okWasDefault = ok->isDefault();
        ok->click();
      }
    });
    events.forwardCommands = true;
    qobject_cast<QPushButton*>(Control(button))->click();
    EXPECT_EQ(seen->okText, QStringLiteral("确定"));
    EXPECT_TRUE(seen->okWasDefault);
    if (button == ui::kAboutButton) {
      EXPECT_EQ(seen->title, QStringLiteral("关于..."));
      EXPECT_EQ(seen->size, QSize(DialogXToPixels(284, base()), DialogYToPixels(129, base())));
      EXPECT_TRUE(seen->labels.contains(QStringLiteral("Tessivar 1.0 版")));
      EXPECT_TRUE(seen->labels.contains(QStringLiteral("Tessivar1.0")));
    } else {
      EXPECT_EQ(seen->title, QStringLiteral("帮助"));
      const DialogBaseUnits help = BaseUnitsOf(QFontMetrics(DialogFontOf(DialogFont::kSystem10)));
      EXPECT_EQ(seen->size, QSize(DialogXToPixels(244, help), DialogYToPixels(97, help)));
      ASSERT_EQ(seen->labels.size(), 1);
      EXPECT_TRUE(seen->labels.front().contains(QStringLiteral("NY147-88")));
    }
  }
  EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, TheAboutEntryIsInTheWindowsContextMenu) {
  auto chosen = std::make_shared<QStringList>();
  QTimer::singleShot(0, [chosen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) chosen->append(action->text());
    }
    // Choosing the entry opens the About box; close that as soon as it shows.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
    });
    menu->actions().constLast()->trigger();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 300),
                          window.mapToGlobal(QPoint(300, 300)));
  QCoreApplication::sendEvent(&window, &event);
  EXPECT_EQ(*chosen, QStringList{QStringLiteral("关于 Tessivar(&A)...")});
}

}  // namespace
}  // namespace tessivar::platform::qt
