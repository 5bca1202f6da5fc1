// The About and Help boxes and the About entry of the window's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "tests/platform/main_window_fixture.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::MainWindowTest;
using window_testing::RecordingEvents;

// What a test saw of a modal box before pressing its button.
struct BoxSeen {
  // The fields keep their defaults when no box appears, so the expectations after the click then
  // fail on an empty title and size instead of reading a null box.
  QString title;
  QSize size;
  QString okText;
  QStringList labels;
  bool okWasDefault = false;
};

// A modal box holds up the click until it is closed, so the look at it is queued beforehand as a
// zero timer, which runs in the box's own event loop, fills the record and presses the button.
TEST_F(MainWindowTest, AboutAndHelpOpenTheirBoxes) {
  for (const ControlId button : {ui::kAboutButton, ui::kHelpButton}) {
    SCOPED_TRACE(button);
    // Shared with the timer's lambda, so the record still exists if the timer runs only after this
    // round of the loop has ended.
    auto seen = std::make_shared<BoxSeen>();
    QTimer::singleShot(0, [seen] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen->title = box->windowTitle();
      seen->size = box->size();
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        // Labels without text are left out, which the count of exactly one label for the Help box
        // relies on.
        if (!label->text().isEmpty()) seen->labels.append(label->text());
      }
      for (QPushButton* ok : box->findChildren<QPushButton*>()) {
        seen->okText = ok->text();
        seen->okWasDefault = ok->isDefault();
        ok->click();
      }
    });
    // The recorder holds commands back by default; without this the click would only be noted and
    // no box would open.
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
      // Help is measured with the base units of its own font, while About uses the main window's,
      // so the two sizes can't share one base.
      const DialogBaseUnits help = BaseUnitsOf(QFontMetrics(DialogFontOf(DialogFont::kSystem10)));
      EXPECT_EQ(seen->size, QSize(DialogXToPixels(244, help), DialogYToPixels(97, help)));
      // Fatal, because front() on an empty list is invalid.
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
      // Queued before the trigger, since the trigger may not return until the About box has
      // closed.
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
    });
    menu->actions().constLast()->trigger();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 300),
                          window.mapToGlobal(QPoint(300, 300)));
  QCoreApplication::sendEvent(&window, &event);
  // Compares the whole list, so a second entry, or a menu that never opened and left the list
  // empty, fails too.
  EXPECT_EQ(*chosen, QStringList{QStringLiteral("关于 Tessivar(&A)...")});
}

}  // namespace
}  // namespace tessivar::platform::qt
