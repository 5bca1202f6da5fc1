// The window's layout, focus, keys and ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "interface_text/code_page.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/swatch.h"
#include "tests/platform/main_window_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::MainWindowTest;
using window_testing::RecordingEvents;

// The caption, size and frame as they stand after the fixture has shown the window. The size is
// checked twice: against the template's dialog units and against fixed pixels.
TEST_F(MainWindowTest, HasTheTemplateCaptionSizeAndFrame) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessivar"));
  const QSize templateSize(DialogXToPixels(503, base()), DialogYToPixels(345, base()));
  // 503 by 345 dialog units must come to 755 by 518 pixels. The fixed numbers catch a change of
  // the font's base units, which would shift both sides of the other size comparisons alike.
  EXPECT_EQ(templateSize, QSize(755, 518));
  EXPECT_EQ(window.size(), templateSize);
  // It grows, and maximises, but never below the template.
  EXPECT_EQ(window.minimumSize(), templateSize);
  // QWIDGETSIZE_MAX is Qt's value for a widget with no upper limit.
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(window.font().pointSize(), 9);
}

// Walks the template and the built widgets side by side by index, so the builder must keep one
// widget per template entry, in template order. The size is asserted first because the loop
// indexes both lists.
TEST_F(MainWindowTest, EveryControlHasItsIdKindPlaceVisibilityAndEnabledState) {
  const auto& layout = ui::MainWindowTemplate().controls;
  const auto& controls = window.Built().controls;
  ASSERT_EQ(controls.size(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const ControlTemplate& expected = layout[i];
    const QWidget* widget = controls[i];
    SCOPED_TRACE(testing::Message() << "control " << i << " id " << expected.id);
    EXPECT_EQ(widget->property(kControlIdProperty).toInt(), expected.id);
    // isHidden() reads the widget's own hidden state, so the result doesn't depend on whether its
    // parents are showing.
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
      // The kinds not named above, the bitmap among them, are expected to be labels.
      default:
        EXPECT_NE(qobject_cast<const QLabel*>(widget), nullptr);
        break;
    }
    // A bitmap is left out here because its size comes from the image and not from the template's
    // rectangle; the banner is checked after the loop.
    if (expected.kind != ControlKind::kBitmap) {
      EXPECT_EQ(PlaceInWindow(widget), Pixels(expected.place));
    }
  }
  // The banner takes the size of its bitmap at the template's corner.
  EXPECT_EQ(PlaceInWindow(controls.back()), QRect(0, 0, 78, 325));
}

// Ids, texts and places are written out instead of read from the template, so an unintended edit
// of the template shows up here.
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
    // Fatal, since the next lines use the pointer; a missing button therefore ends the test and
    // leaves the later cases unchecked.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(button->geometry(), Pixels(c.place));
  }
}

// The state that OnInitDialog leaves behind, which the fixture has already run before the body
// starts.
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
  // The same focus seen through the services, which must map the focused widget back to its
  // control id.
  EXPECT_EQ(services.FocusedControl(), ui::kOpenPictureButton);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(ui::kStatusLine))->text(),
            interface_text::FromGbk(ui::texts::kBanner));
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(qobject_cast<QPushButton*>(Control(ui::kOpenPictureButton))->isDefault());
}

// First the whole focus chain, whatever is disabled or hidden, then the stops that real Tab
// presses make in the starting state.
TEST_F(MainWindowTest, TabOrderIsTemplateOrderOverTheTabStops) {
  std::vector<ControlId> chain;
  QWidget* widget = Control(ui::kOpenPictureButton);
  // Qt's focus chain is a ring with no end, so the walk stops at 18 tab stops, or after 200 steps
  // if there are fewer, and the comparison then fails instead of the test hanging.
  for (int step = 0; step < 200 && chain.size() < 18; ++step) {
    if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(ControlIdOf(widget, &window));
    widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(chain, (std::vector<ControlId>{1003, 1002, 1010, 1030, 1032, 1031, 1040, 1012, 1035,
                                           1037, 1036, 1041, 1014, 1004, 1005, 1007, 1006, 1000}));

  // Tab skips the disabled group and the hidden fields; the controls the program adds
  // follow the template's, and wait for a picture (the overlay switch) or a count (the
  // grain table button).
  std::vector<ControlId> visited;
  // Starting from 1003, five presses visit the other four enabled stops and wrap round to 1003.
  // Each key goes to the widget that has the focus at that moment.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(*services.FocusedControl());
  }
  EXPECT_EQ(visited, (std::vector<ControlId>{1002, 1007, 1006, 1000, 1003}));
  // Once enabled, the overlay switch is the next stop after Close, the template's last one, where
  // Tab wrapped to 1003 before.
  services.EnableControl(ui::kOverlaySwitch, true);
  Control(ui::kCloseButton)->setFocus();
  QTest::keyClick(Control(ui::kCloseButton), Qt::Key_Tab);
  EXPECT_EQ(services.FocusedControl(), ui::kOverlaySwitch);
}

// From an edit field, Enter reaches the default button, Open picture; from Open file it presses
// that button instead. Commands aren't forwarded, so neither press opens a file box, and the exact
// list shows that each press gave one command.
TEST_F(MainWindowTest, EnterRunsTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  Control(ui::kResultField)->setFocus();
  QTest::keyClick(Control(ui::kResultField), Qt::Key_Return);
  Control(ui::kOpenFileButton)->setFocus();
  QTest::keyClick(Control(ui::kOpenFileButton), Qt::Key_Return);
  EXPECT_EQ(events.commands, (std::vector<ControlId>{ui::kOpenPictureButton, ui::kOpenFileButton}));
}

TEST_F(MainWindowTest, CloseEndsAcceptedAndEscEndsRejected) {
  // The Close button works through its command handler, so the command has to be passed on for the
  // window to end.
  events.forwardCommands = true;
  qobject_cast<QPushButton*>(Control(ui::kCloseButton))->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());

  // The fixture's window has already ended, so Esc needs a new one. It is put together in the
  // fixture's order, because each object takes a reference to an earlier one and the events must
  // be set before OnInitDialog and show().
  MainWindow second(ui::MainWindowTemplate());
  QtPlatformServices secondServices(second);
  ui::MainDialog secondDialog(secondServices);
  RecordingEvents secondEvents(secondDialog);
  second.SetEvents(&secondEvents);
  secondEvents.OnInitDialog();
  second.show();
  second.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  // No forwarding is switched on for this window: the recorder passes OnCancel on in any case, and
  // counts it.
  QTest::keyClick(&second, Qt::Key_Escape);
  EXPECT_EQ(secondEvents.cancels, 1);
  EXPECT_EQ(second.result(), QDialog::Rejected);
  EXPECT_FALSE(second.isVisible());
}

TEST_F(MainWindowTest, TheCloseBoxEndsAsCancel) {
  window.close();
  // Exactly one cancel: closing the window must not report it a second time.
  EXPECT_EQ(events.cancels, 1);
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

// Edit fields have a cursor of their own in Qt, so setting the window's alone would not cover
// them; the loop therefore looks at every descendant, inner widgets included.
TEST_F(MainWindowTest, ThePointerShapeHoldsOverEveryControl) {
  const struct {
    CursorShape shape;
    Qt::CursorShape qt;
  } cases[] = {{CursorShape::kWait, Qt::WaitCursor},
               {CursorShape::kChalkPick, Qt::BitmapCursor},
               {CursorShape::kArrow, Qt::ArrowCursor}};
  // The arrow comes last, so the cases also show that the other shapes are taken off again.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    services.SetCursorShape(c.shape);
    // The edit fields too: none brings its text cursor.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
      EXPECT_EQ(widget->cursor().shape(), c.qt) << widget->metaObject()->className();
    }
  }
  // Set again because the loop ended on the arrow. BitmapCursor says only that some custom image
  // is in use, so the hot spot, 12 across and 1 down in a 32 by 32 image, is checked separately;
  // it decides which pixel a click means.
  services.SetCursorShape(CursorShape::kChalkPick);
  EXPECT_EQ(window.cursor().hotSpot(), QPoint(12, 1));
  EXPECT_EQ(window.cursor().pixmap().size(), QSize(32, 32));
}

}  // namespace
}  // namespace tessivar::platform::qt
