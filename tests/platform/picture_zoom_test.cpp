// The zoomed picture area: how a new picture opens, where clicks land at every zoom,
// the outlines zoomed out, the zoom keys, the wheel and the zoom control.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/zoom_bar.h"
#include "tests/platform/main_window_fixture.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::MainWindowTest;

// Every pixel a colour of its own, none of them a mark colour: (x, y) holds x + 4096 y.
core::PictureCanvas CoordinateCanvas(int width, int height) {
  // Pixels are laid out row after row, x running fastest. A value is unique while width stays
  // within 4096, and within 24 bits while height does too: the last pixel of 2000 x 1500 holds
  // 1999 + 4096 x 1499 = 6141903. That lets it survive as a screen colour without loss.
  std::vector<core::ColorWord> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<core::ColorWord>(x + 4096 * y));
  }
  // The result is dereferenced unchecked, so the vector must hold exactly width x height words.
  return *core::PictureCanvas::FromPixels(width, height, std::move(pixels));
}

// Turns a grabbed screen pixel into the canvas's own word layout, leaving its alpha out, so that
// it compares directly with canvas.Get.
core::ColorWord WordOf(QRgb rgb) {
  return core::MakeColorWord(static_cast<std::uint8_t>(qRed(rgb)),
                             static_cast<std::uint8_t>(qGreen(rgb)),
                             static_cast<std::uint8_t>(qBlue(rgb)));
}

// Clicks are sent to the whole window, so a point in the room needs Origin() added first. Grabs
// and PictureAt work in the area's own coordinates, which scrolling does not change.
class PictureZoomTest : public MainWindowTest {
 protected:
  PictureScroller* Scroller() const { return window.Scroller(); }
  PictureArea* Area() const { return window.Picture(); }
  // The room of the picture: 442 x 270 dialog units.
  QPoint Origin() const { return Pixels({61, 57, 0, 0}).topLeft(); }
};

TEST_F(PictureZoomTest, ANewPictureOpensFittedWhenLargerThanTheRoomAndOneToOneOtherwise) {
  // The room is 663 x 405 pixels.
  struct Case {
    int width;
    int height;
    double zoom;
    QSize shown;
  };
  // The zoom is the smaller of 663 / width and 405 / height, capped at 1. For 1326 x 405 that is
  // min(0.5, 1) = 0.5, and the 202.5 rows this gives are cut to 202.
  const Case cases[] = {
      {1326, 405, 0.5, {663, 202}},      // too wide: half size
      {600, 1215, 1.0 / 3, {200, 405}},  // too high: a third
      {663, 405, 1.0, {663, 405}},       // exactly the room
      {100, 80, 1.0, {100, 80}},         // small: 1:1, never enlarged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The previous picture was left zoomed in and scrolled.
    auto before = core::PictureCanvas::Create(3000, 3000, 0x00102030u);
    services.ShowCanvas(*before);
    // Zoom comes before scroll, because a fitted picture has no scroll range and setValue would
    // clamp to 0. At 2.0 the picture is 6000 pixels each way, so 900 and 700 are within reach.
    Scroller()->SetZoom(2.0);
    Scroller()->horizontalScrollBar()->setValue(900);
    Scroller()->verticalScrollBar()->setValue(700);

    auto canvas = core::PictureCanvas::Create(c.width, c.height, 0x00102030u);
    services.ShowCanvas(*canvas);
    EXPECT_DOUBLE_EQ(Scroller()->Zoom(), c.zoom);
    EXPECT_EQ(Area()->size(), c.shown);
    EXPECT_EQ(Scroller()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Scroller()->verticalScrollBar()->value(), 0);
  }
}

TEST_F(PictureZoomTest, AClickTakesThePixelUnderTheHotSpotAtEveryZoom) {
  const core::PictureCanvas canvas = CoordinateCanvas(2000, 1500);
  services.ShowCanvas(canvas);
  // Worked by hand: screen point = scroll + point in the room; the pixel under the
  // centre of that screen pixel is floor((screen + 0.5) / zoom).
  struct Case {
    double zoom;
    QPoint scroll;
    QPoint inRoom;
    QPoint pixel;
  };
  // The half pixel matters at 1.5: screen column 10 gives 10.5 / 1.5 = 7, where 10 / 1.5 would
  // floor to 6. At 1/8 the whole picture is 250 x 187, smaller than the room, so its scroll can
  // only be 0 and it must sit at the room's top left corner.
  const Case cases[] = {
      {1.0, {300, 200}, {10, 20}, {310, 220}},
      {2.0, {10, 6}, {5, 3}, {7, 4}},
      {3.0, {30, 0}, {4, 2}, {11, 0}},
      {1.5, {0, 0}, {10, 11}, {7, 7}},
      {0.5, {100, 50}, {7, 9}, {215, 119}},
      {1.0 / 3, {0, 0}, {30, 20}, {91, 61}},
      {1.0 / 8, {0, 0}, {200, 150}, {1604, 1204}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    Scroller()->SetZoom(c.zoom);
    Scroller()->horizontalScrollBar()->setValue(c.scroll.x());
    Scroller()->verticalScrollBar()->setValue(c.scroll.y());
    // A scroll bar silently clamps what it is given. Without these checks an unreachable scroll in
    // the table would look like a wrong click position.
    ASSERT_EQ(Scroller()->horizontalScrollBar()->value(), c.scroll.x());
    ASSERT_EQ(Scroller()->verticalScrollBar()->value(), c.scroll.y());
    // Emptied for each case, so the count of one below belongs to this click alone.
    events.clicks.clear();
    QTest::mouseClick(&window, Qt::LeftButton, {}, Origin() + c.inRoom);
    ASSERT_EQ(events.clicks.size(), 1u);
    EXPECT_EQ(QPoint(events.clicks[0].x, events.clicks[0].y), c.pixel);
    // What the screen shows there is the very pixel the click takes.
    const QPoint screen = c.scroll + c.inRoom;
    const QImage shown = Area()->grab(QRect(screen, QSize(1, 1))).toImage();
    EXPECT_EQ(WordOf(shown.pixel(0, 0)), canvas.Get(c.pixel.x(), c.pixel.y()));
  }
}

TEST_F(PictureZoomTest, EveryShownPixelIsTheOneAClickThereTakes) {
  const core::PictureCanvas canvas = CoordinateCanvas(900, 700);
  services.ShowCanvas(canvas);
  // FitZoom() is read while the list is built, after the canvas is shown: min(663 / 900, 405 /
  // 700), about 0.579.
  for (const double zoom : {0.25, 2.0 / 3, 1.0, 1.5, 4.0, Scroller()->FitZoom()}) {
    SCOPED_TRACE(zoom);
    Scroller()->SetZoom(zoom);
    // Even at 0.25 the picture is 225 x 175 on screen, so this 120 x 90 corner lies wholly inside
    // it at each zoom in the list.
    const QImage shown = Area()->grab(QRect(0, 0, 120, 90)).toImage();
    // Steps of 7 and 5 share no factor with 4, so at zoom 4 the samples fall on all four positions
    // within an enlarged pixel, its edges included.
    for (int y = 0; y < shown.height(); y += 7) {
      for (int x = 0; x < shown.width(); x += 5) {
        const QPoint pixel = Area()->PictureAt({x, y});
        ASSERT_EQ(WordOf(shown.pixel(x, y)), canvas.Get(pixel.x(), pixel.y())) << x << "," << y;
      }
    }
  }
}

TEST_F(PictureZoomTest, OnePixelOutlinesStayVisibleZoomedOutAndTheCanvasStaysAsItWas) {
  auto canvas = core::PictureCanvas::Create(1200, 900, 0x00101010u);
  // Both lines lie off the pixels that plain centre sampling would pick at 1/8: screen column 75
  // samples 75.5 x 8 = 604, not 601, and screen row 56 samples 452, not 450. They show only if the
  // zoomed-out drawing looks for marks across the whole 8 x 8 block.
  for (int y = 0; y < 900; ++y) canvas->Set(601, y, core::kCyanMark);
  for (int x = 0; x < 1200; ++x) canvas->Set(x, 450, core::kWhiteMark);
  // A copy taken before the canvas is shown, so that marks thickened in the canvas itself rather
  // than on screen would be noticed at the end.
  const std::vector<core::ColorWord> before(canvas->Pixels().begin(), canvas->Pixels().end());
  services.ShowCanvas(*canvas);
  Scroller()->SetZoom(1.0 / 8);
  ASSERT_EQ(Area()->size(), QSize(150, 112));
  const QImage shown = Area()->grab().toImage();
  // Screen column 75 covers picture columns 600-607, screen row 56 rows 448-455.
  const QColor cyan(0, 255, 255);
  const QColor white(255, 255, 255);
  const QColor dark(0x10, 0x10, 0x10);
  for (int y : {0, 30, 111}) EXPECT_EQ(shown.pixelColor(75, y), cyan) << y;
  for (int x : {0, 75, 149}) EXPECT_EQ(shown.pixelColor(x, 56), white) << x;
  // The neighbouring screen pixels stay dark: column 74 covers 592-599 and column 76 covers
  // 608-615, so a line may grow to one screen pixel but no wider.
  EXPECT_EQ(shown.pixelColor(74, 30), dark);
  EXPECT_EQ(shown.pixelColor(76, 30), dark);
  EXPECT_EQ(shown.pixelColor(30, 55), dark);
  EXPECT_EQ(shown.pixelColor(30, 57), dark);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), canvas->Pixels().begin()));
}

TEST_F(PictureZoomTest, TheWheelWithCtrlZoomsAboutThePointerAndWithoutItScrolls) {
  const core::PictureCanvas canvas = CoordinateCanvas(2000, 1500);
  services.ShowCanvas(canvas);
  Scroller()->ActualSize();
  Scroller()->horizontalScrollBar()->setValue(300);
  Scroller()->verticalScrollBar()->setValue(200);
  QWidget* viewport = Scroller()->viewport();
  const QPoint at(200, 100);
  // A delta of 120 is one notch of an ordinary wheel. sendEvent delivers at once, so zoom and
  // scroll can be read right after the call.
  auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
    QWheelEvent event(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
  };
  const QPoint underPointer = Area()->PictureAt(Area()->mapFrom(viewport, at));
  // At 1:1 the pixel is scroll plus pointer: 300 + 200 across and 200 + 100 down.
  ASSERT_EQ(underPointer, QPoint(500, 300));
  wheel(Qt::ControlModifier, 120);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 1.5);
  EXPECT_EQ(Area()->PictureAt(Area()->mapFrom(viewport, at)), underPointer);
  // Two notches back step from 1.5 through 1.0 to 2/3. Keeping (500, 300) under the pointer then
  // takes a scroll of about 333 - 200 = 133 across and 200 - 100 = 100 down. Both are in range; a
  // point nearer the picture's corner could not be held, as the scroll stops at 0.
  wheel(Qt::ControlModifier, -120);
  wheel(Qt::ControlModifier, -120);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 2.0 / 3);
  EXPECT_EQ(Area()->PictureAt(Area()->mapFrom(viewport, at)), underPointer);
  const int down = Scroller()->verticalScrollBar()->value();
  wheel(Qt::NoModifier, -120);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 2.0 / 3);
  // Only the direction is checked, since the distance of a notch depends on the scroll settings.
  EXPECT_GT(Scroller()->verticalScrollBar()->value(), down);
}

TEST_F(PictureZoomTest, KeysZoomAndScroll) {
  const core::PictureCanvas canvas = CoordinateCanvas(2000, 1500);
  services.ShowCanvas(canvas);
  QTest::qWait(0);
  const double fit = Scroller()->Zoom();
  EXPECT_DOUBLE_EQ(fit, 0.27);  // 405 / 1500
  // The fitted zoom lies between the fixed steps, so zooming in goes to the next step above it,
  // 1/3, rather than multiplying 0.27 by a factor.
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 1.0 / 3);
  // Ctrl with the equals key must zoom in as well, since on many keyboards plus is the shifted
  // form of that key.
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 0.5);
  QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 1.0 / 3);
  QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), fit);

  // The fitted picture has nothing to scroll, so the scroll keys are tried at 1:1, where both bars
  // have a range.
  Scroller()->ActualSize();
  QScrollBar* across = Scroller()->horizontalScrollBar();
  QScrollBar* down = Scroller()->verticalScrollBar();
  QTest::keyClick(&window, Qt::Key_Home);
  EXPECT_EQ(across->value(), 0);
  EXPECT_EQ(down->value(), 0);
  QTest::keyClick(&window, Qt::Key_Right);
  QTest::keyClick(&window, Qt::Key_Down);
  EXPECT_EQ(across->value(), across->singleStep());
  EXPECT_EQ(down->value(), down->singleStep());
  QTest::keyClick(&window, Qt::Key_Left);
  QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_EQ(across->value(), 0);
  EXPECT_EQ(down->value(), 0);
  // A full page fits in the range: 1500 rows in a room of 405 leave 1095 to scroll, so the value
  // is not cut short at the maximum.
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(down->value(), down->pageStep());
  QTest::keyClick(&window, Qt::Key_PageUp);
  EXPECT_EQ(down->value(), 0);
  QTest::keyClick(&window, Qt::Key_End);
  EXPECT_EQ(across->value(), across->maximum());
  EXPECT_EQ(down->value(), down->maximum());
  // At 1:1 a screen pixel is a picture pixel, so the end of the range puts the last picture row at
  // the bottom of the viewport.
  EXPECT_EQ(down->maximum(), 1500 - Scroller()->viewport()->height());
}

TEST_F(PictureZoomTest, TheZoomControlZoomsAndShowsTheZoom) {
  const core::PictureCanvas canvas = CoordinateCanvas(2000, 1500);
  services.ShowCanvas(canvas);
  auto* bar = qobject_cast<ZoomBar*>(Control(ui::kZoomBar));
  ASSERT_NE(bar, nullptr);
  // As the handlers enable it once a picture is shown.
  services.EnableControl(ui::kZoomBar, true);
  EXPECT_EQ(PlaceInWindow(bar), Pixels({374, 7, 127, 14}));
  EXPECT_EQ(bar->ZoomText(), QStringLiteral("27%"));
  const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 4);
  // Finds a button by its text and does nothing when none matches; the zoom checks after the
  // presses are what reveal a changed label.
  auto press = [&](const QString& text) {
    for (QPushButton* button : buttons) {
      if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
    }
  };
  press(QStringLiteral("1:1"));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 1.0);
  EXPECT_EQ(bar->ZoomText(), QStringLiteral("100%"));
  press(QStringLiteral("+"));
  EXPECT_EQ(bar->ZoomText(), QStringLiteral("150%"));
  // The first press returns from 150% to 100%, the second goes on to 2/3.
  press(QStringLiteral("-"));
  press(QStringLiteral("-"));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 2.0 / 3);
  press(QStringLiteral("适合"));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 0.27);
  // The buttons leave the keyboard focus where it was.
  EXPECT_EQ(services.FocusedControl(), ui::kOpenPictureButton);
}

}  // namespace
}  // namespace tessivar::platform::qt
