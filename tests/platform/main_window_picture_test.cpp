// The picture area, clicks and the pointer, swatches, fields, the code page and the timer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScrollBar>
#include <QWindow>
#include <cstdlib>

#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/swatch.h"
#include "tests/platform/main_window_fixture.h"
#include "tests/platform/modal_answers.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::MainWindowTest;
using window_testing::RecordingEvents;

TEST_F(MainWindowTest, ClicksReachTheWindowInPictureCoordinatesThroughTheScrollOffset) {
  auto canvas = core::PictureCanvas::Create(2000, 1500, 0x00204060u);
  ASSERT_TRUE(canvas.has_value());
  services.ShowCanvas(*canvas);
  PictureScroller* scroller = window.Scroller();
  scroller->ActualSize();
  PictureArea* area = window.Picture();
  EXPECT_EQ(area->size(), QSize(2000, 1500));
  EXPECT_EQ(PlaceInWindow(scroller), Pixels({61, 57, 442, 270}));
  // The scroll bars come and go through queued updates.
  QCoreApplication::processEvents();
  EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
  scroller->horizontalScrollBar()->setValue(300);
  scroller->verticalScrollBar()->setValue(200);

  // The picture area is still disabled: clicks on it go to the window all the same.
  const QPoint origin = Pixels({61, 57, 0, 0}).topLeft();
  QTest::mouseClick(&window, Qt::LeftButton, {}, origin + QPoint(10, 20));
  // Left of the picture area, over no control: the pixels scrolled away there are out
  // of sight and cannot be picked.
  QTest::mouseClick(&window, Qt::LeftButton, {}, origin + QPoint(-5, 20));
  // The right button is no pick.
  QTest::mouseClick(&window, Qt::RightButton, {}, origin + QPoint(10, 20));
  // Below the shown part of the picture, between the status line and the window's edge.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(origin.x() + 10, window.height() - 2));
  ASSERT_EQ(events.clicks.size(), 3u);
  EXPECT_EQ(events.clicks[0], (core::PicturePoint{310, 220}));
  for (std::size_t i : {1u, 2u}) {
    const core::PicturePoint p = events.clicks[i];
    EXPECT_FALSE(p.x >= 0 && p.y >= 0 && p.x < 2000 && p.y < 1500)
        << "click " << i << " reached (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(MainWindowTest, ASmallPictureDoesNotScroll) {
  auto canvas = core::PictureCanvas::Create(100, 80, 0x00FFFFFFu);
  ASSERT_TRUE(canvas.has_value());
  services.ShowCanvas(*canvas);
  QCoreApplication::processEvents();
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

// Pixels of the swatch's fill that are far from the fill colour: the numbers written in it.
int TextPixels(const QImage& shown, const QRect& inside, const QColor& fill) {
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      const int distance = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                           std::abs(c.blue() - fill.blue());
      if (distance > 150) ++count;
    }
  }
  return count;
}

TEST_F(MainWindowTest, SwatchFillsTheInteriorFromOneOneWithItsNumbersAndKeepsItAcrossRepaints) {
  struct Case {
    const char* name;
    ControlId id;
    core::ColorWord color;
    QString numbers;
  };
  // Red is the word's low byte.
  const Case cases[] = {
      {"dark background", ui::kBackgroundSwatch, core::MakeColorWord(0x11, 0x22, 0x33),
       QStringLiteral("17,34,51")},
      // The widest numbers in the narrower swatch.
      {"white chalk", ui::kChalkSwatch, core::MakeColorWord(255, 255, 255),
       QStringLiteral("255,255,255")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.EnableControl(c.id, true);
    services.FillSwatch(c.id, c.color);
    auto* swatch = qobject_cast<Swatch*>(Control(c.id));
    const QColor fill(static_cast<int>(core::Lo(c.color)), static_cast<int>(core::Mid(c.color)),
                      static_cast<int>(core::Hi(c.color)));
    const QRect inside = swatch->contentsRect();
    const auto expectShown = [&] {
      const QImage shown = swatch->grab().toImage();
      EXPECT_EQ(shown.pixelColor(inside.left() + 1, inside.top() + 1), fill);
      EXPECT_EQ(shown.pixelColor(inside.right(), inside.bottom()), fill);
      EXPECT_NE(shown.pixelColor(inside.left(), inside.top() + 3), fill);
      EXPECT_NE(shown.pixelColor(inside.left() + 3, inside.top()), fill);
      EXPECT_EQ(swatch->Numbers(), c.numbers);
      // Written in a colour that stands out from the fill, and within it.
      EXPECT_GT(TextPixels(shown, swatch->FillRect(), fill), 20);
    };
    expectShown();

    // A repaint the system forces (the window uncovered) and a message box closing.
    QExposeEvent expose(QRegion(window.rect()));
    QCoreApplication::sendEvent(window.windowHandle(), &expose);
    QStringList shownTexts;
    answers.AnswerMessageBox(&shownTexts);
    services.ShowMessage(ui::texts::kMsgPickRejected, std::nullopt);
    ASSERT_EQ(shownTexts.size(), 1);
    swatch->repaint();
    EXPECT_EQ(swatch->FillColor(), fill);
    expectShown();
  }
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
  window.Scroller()->ActualSize();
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

}  // namespace
}  // namespace tessivar::platform::qt
