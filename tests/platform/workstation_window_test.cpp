// The window as a workstation: it grows with fit following, remembers its size, pans by
// a drag, zooms about the pointer below 1:1, waits for a picture before its view
// controls work, asks before a count not saved is lost, and shows the grain results of
// a reopened analysis file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "core/seed_search.h"
#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/window_size_memory.h"
#include "platform/qt/zoom_bar.h"
#include "tests/platform/workflow_window_fixture.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::WorkflowWindowTest;

// 2400 x 1800 pixels of dark card with rows of grey grains, a white core in every other:
// larger than the room at every window size here, so it opens fitted.
QString DrawScan(const QString& path) {
  QImage picture(2400, 1800, QImage::Format_RGB32);
  picture.fill(QColor(10, 10, 10));
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const QRect grain(150 + (i % 8) * 270, 150 + (i / 8) * 320, 160, 70);
    painter.setBrush(QColor(125, 125, 125));
    painter.drawEllipse(grain);
    if (i % 2 == 0) {
      painter.setBrush(QColor(235, 235, 235));
      painter.drawEllipse(grain.adjusted(50, 20, -50, -20));
    }
  }
  painter.end();
  EXPECT_TRUE(picture.save(path, "BMP"));
  return path;
}

class WorkstationTest : public WorkflowWindowTest {
 protected:
  void SetUp() override {
    WorkflowWindowTest::SetUp();
    QSettings(QStringLiteral("Tessivar"), QStringLiteral("Tessivar")).clear();
    scan = DrawScan(scratch.filePath(QStringLiteral("scan.bmp")));
  }
  PictureScroller* Scroller() const { return window.Scroller(); }
  PictureArea* Area() const { return window.Picture(); }
  QString Text(ControlId id) const { return qobject_cast<QLineEdit*>(window.Control(id))->text(); }
  QRect PlaceInWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  }
  void ResizeWindow(QSize size) {
    window.resize(size);
    QCoreApplication::processEvents();
  }
  // A point of the picture's room, in window coordinates.
  QPoint InRoom(QPoint at) const { return Scroller()->viewport()->mapTo(&window, at); }

  QString scan;
};

TEST_F(WorkstationTest, TheWindowGrowsAndThePictureTakesTheRoomWithFitFollowing) {
  OpenPicture(scan);
  // 663 x 405 pixels of room at first: 405 / 1800.
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 0.225);
  const QRect openPicture = PlaceInWindow(window.Control(ui::kOpenPictureButton));
  const QRect zoomBar = PlaceInWindow(window.Control(ui::kZoomBar));

  ResizeWindow(QSize(1600, 1000));
  EXPECT_EQ(window.size(), QSize(1600, 1000));
  // The status line keeps its distance to the bottom, the other controls their places.
  EXPECT_EQ(PlaceInWindow(window.Control(ui::kStatusLine)), QRect(66, 1000 - 27, 678, 21));
  EXPECT_EQ(PlaceInWindow(window.Control(ui::kOpenPictureButton)), openPicture);
  EXPECT_EQ(PlaceInWindow(window.Control(ui::kZoomBar)), zoomBar);
  // The picture takes the rest: from (92, 86) to the right edge and the status line.
  EXPECT_EQ(PlaceInWindow(Scroller()), QRect(92, 86, 1600 - 92, 1000 - 27 - 86));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 887.0 / 1800);
  EXPECT_EQ(Area()->size(), QSize(1183, 887));
  EXPECT_EQ(qobject_cast<ZoomBar*>(window.Control(ui::kZoomBar))->ZoomText(),
            QStringLiteral("49%"));

  // Never smaller than the template.
  ResizeWindow(QSize(500, 300));
  EXPECT_EQ(window.size(), QSize(755, 518));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 0.225);

  // A zoom chosen by hand stays as the window grows.
  Scroller()->ActualSize();
  ResizeWindow(QSize(1200, 900));
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), 1.0);
}

TEST_F(WorkstationTest, TheSizeIsRememberedForTheNextStart) {
  QSettings settings(QStringLiteral("Tessivar"), QStringLiteral("Tessivar"));
  // The tests' own folder, never the user's settings.
  EXPECT_FALSE(settings.fileName().startsWith(QDir::homePath()))
      << settings.fileName().toStdString();
  EXPECT_TRUE(settings.fileName().endsWith(QStringLiteral("Tessivar/Tessivar.conf")));

  // The first start: the template's size.
  MainWindow first(ui::MainWindowTemplate());
  RestoreWindowSize(first);
  EXPECT_EQ(first.size(), QSize(755, 518));

  // Larger than the template, within the screen (a small one on the offscreen platform).
  const QSize screen = first.screen()->availableGeometry().size();
  const QSize grown = QSize(1100, 760).boundedTo(screen);
  ASSERT_GT(grown.width(), 755);
  ResizeWindow(grown);
  window.End(DialogEnd::kCancel);
  settings.sync();
  EXPECT_EQ(settings.value(QStringLiteral("MainWindow/size")).toSize(), grown);
  MainWindow next(ui::MainWindowTemplate());
  RestoreWindowSize(next);
  EXPECT_EQ(next.size(), grown);

  // A size that no longer fits the screen, or is under the minimum, is made to.
  for (const auto& [stored, expected] :
       {std::pair{QSize(99999, 99999), screen}, std::pair{QSize(100, 100), QSize(755, 518)}}) {
    settings.setValue(QStringLiteral("MainWindow/size"), stored);
    settings.sync();
    MainWindow later(ui::MainWindowTemplate());
    RestoreWindowSize(later);
    EXPECT_EQ(later.size(), expected.expandedTo(QSize(755, 518)));
  }
}

TEST_F(WorkstationTest, ADragPansWithTheLeftButtonWhenNoPickIsArmedAndAlwaysWithTheMiddle) {
  OpenPicture(scan);
  Scroller()->ActualSize();
  Scroller()->SetOrigin(QPoint(400, 300));
  const QPoint start = InRoom(QPoint(300, 200));
  const auto drag = [&](Qt::MouseButton button, QPoint by) {
    QTest::mousePress(&window, button, {}, start);
    QTest::mouseMove(&window, start + by / 2);
    QTest::mouseMove(&window, start + by);
    QTest::mouseRelease(&window, button, {}, start + by);
  };
  drag(Qt::LeftButton, QPoint(-120, -80));
  EXPECT_EQ(Scroller()->Origin(), QPoint(520, 380));
  drag(Qt::MiddleButton, QPoint(50, 30));
  EXPECT_EQ(Scroller()->Origin(), QPoint(470, 350));
  // A shake of the hand under the drag distance moves nothing.
  drag(Qt::LeftButton, QPoint(2, 1));
  EXPECT_EQ(Scroller()->Origin(), QPoint(470, 350));

  // With a pick armed the left press is the pick, and only the middle button pans.
  // (Arming scrolls the seed into view.)
  Press(ui::kBackgroundSettingButton);
  const QPoint armed = Scroller()->Origin();
  drag(Qt::LeftButton, QPoint(-120, -80));
  EXPECT_EQ(Scroller()->Origin(), armed);
  EXPECT_EQ(dialog.State().pickMode, core::PickMode::kIdle);
  Press(ui::kBackgroundSettingButton);
  const QPoint armedAgain = Scroller()->Origin();
  drag(Qt::MiddleButton, QPoint(-10, -10));
  EXPECT_EQ(Scroller()->Origin(), armedAgain + QPoint(10, 10));
  EXPECT_EQ(dialog.State().pickMode, core::PickMode::kBackgroundArmed);
}

TEST_F(WorkstationTest, CtrlWheelBelowOneToOneKeepsThePicturePointUnderThePointer) {
  OpenPicture(scan);
  QWidget* viewport = Scroller()->viewport();
  const auto wheel = [&](QPoint at, int delta) {
    QWheelEvent event(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
  };
  // A point of the picture well right of its middle, as in a fitted scan.
  const QPoint at(430, 250);
  const QPoint picture = Area()->PictureAt(Area()->mapFrom(viewport, at));
  // Where that picture point's pixel is shown now, in the viewport.
  const auto shownAt = [&] { return Area()->mapTo(viewport, Area()->ViewOf(picture)); };
  struct Step {
    int delta;
    double zoom;
  };
  // Up from the fit (0.225) through the steps below 1:1, then down again below the fit,
  // where the picture is smaller than the room and moves inside it.
  const Step steps[] = {{120, 0.25},     {120, 1.0 / 3},  {120, 0.5},   {120, 2.0 / 3},
                        {-120, 0.5},     {-120, 1.0 / 3}, {-120, 0.25}, {-120, 1.0 / 6},
                        {-120, 1.0 / 8}, {120, 1.0 / 6}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.zoom);
    wheel(at, step.delta);
    ASSERT_DOUBLE_EQ(Scroller()->Zoom(), step.zoom);
    const QPoint shown = shownAt();
    // Within a screen pixel: the pixel's own width at the zoom, rounded.
    EXPECT_LE(std::abs(shown.x() - at.x()), 1) << shown.x();
    EXPECT_LE(std::abs(shown.y() - at.y()), 1) << shown.y();
  }
  // Fit puts it back at the top left.
  Scroller()->Fit();
  EXPECT_EQ(Scroller()->Origin(), QPoint(0, 0));
}

// A scan where neither seed can be clicked at the fitted zoom: the first dark pixel from
// (100, 100) is a one-pixel gap between grains (row 125) and the first bright one a lone
// pixel; the card and chalky cores lie farther on.
QString DrawSeedsBesideGrains(const QString& path) {
  QImage picture(2400, 1800, QImage::Format_RGB32);
  picture.fill(QColor(125, 125, 125));
  QPainter painter(&picture);
  painter.fillRect(0, 125, 2400, 1, QColor(10, 10, 10));
  painter.fillRect(1200, 300, 1000, 1300, QColor(12, 12, 12));
  painter.fillRect(1500, 900, 60, 60, QColor(125, 125, 125));
  painter.fillRect(1510, 910, 40, 40, QColor(240, 240, 240));
  painter.end();
  picture.setPixelColor(100, 130, QColor(240, 240, 240));
  EXPECT_TRUE(picture.save(path, "BMP"));
  return path;
}

TEST_F(WorkstationTest, TheLazyPicksAtFitTakeAPixelThatPassesTheSeedTest) {
  const QString path = DrawSeedsBesideGrains(scratch.filePath(QStringLiteral("seeds.bmp")));
  OpenPicture(path);
  const ViewScale scale = Area()->Scale();
  ASSERT_LT(scale.zoom, 1.0);
  const struct {
    ControlId button;
    core::SeedKind kind;
  } picks[] = {{ui::kBackgroundSettingButton, core::SeedKind::kBackground},
               {ui::kChalkSettingButton, core::SeedKind::kChalk}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.button);
    // The fault this mends: the screen pixel nearest the picture's seed takes a pixel
    // that fails the seed's test.
    const core::PicturePoint seed = core::FindSeedPixel(dialog.LoadedPicture(), pick.kind).point;
    const QPoint nearest(scale.PictureAt(scale.ViewOf(seed.x)),
                         scale.PictureAt(scale.ViewOf(seed.y)));
    ASSERT_NE(nearest, QPoint(seed.x, seed.y));

    Press(pick.button);
    const std::optional<QPoint> marker = Area()->SeedMarker();
    const QPoint target = marker ? Area()->ViewOf(*marker) : Area()->mapFromGlobal(QCursor::pos());
    const QPoint taken = Area()->PictureAt(target);
    const core::ColorWord colour = dialog.LoadedPicture().Get(taken.x(), taken.y());
    // A refused pick's box would be answered, and counted.
    QStringList refused;
    answers.AnswerMessageBox(&refused);
    QTest::mouseClick(&window, Qt::LeftButton, {}, Area()->mapTo(&window, target));
    EXPECT_EQ(refused, QStringList());
    answers.Cancel();
    EXPECT_EQ(dialog.State().pickMode, core::PickMode::kIdle);
    if (pick.kind == core::SeedKind::kBackground) {
      EXPECT_EQ(dialog.State().background.color, colour);
      EXPECT_LE(std::max({core::Lo(colour), core::Mid(colour), core::Hi(colour)}), 59u);
    } else {
      EXPECT_EQ(dialog.State().chalk.color, colour);
      EXPECT_GE(std::min({core::Lo(colour), core::Mid(colour), core::Hi(colour)}), 181u);
    }
  }
}

TEST_F(WorkstationTest, TheViewControlsWaitForAPicture) {
  EXPECT_FALSE(window.Control(ui::kZoomBar)->isEnabled());
  EXPECT_FALSE(window.Control(ui::kOverlaySwitch)->isEnabled());
  OpenPicture(scan);
  EXPECT_TRUE(window.Control(ui::kZoomBar)->isEnabled());
  EXPECT_TRUE(window.Control(ui::kOverlaySwitch)->isEnabled());
}

TEST_F(WorkstationTest, EscAfterACountAsksAndOnlyDiscardOrASaveEndsTheWindow) {
  OpenPicture(scan);
  Press(ui::kStartStatisticsButton);
  QStringList texts;
  QStringList buttons;
  answers.AnswerQuestion(QMessageBox::Cancel, &texts, &buttons);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(texts, QStringList{QStringLiteral("结果尚未保存，是否保存？")});
  EXPECT_EQ(buttons.size(), 3);
  EXPECT_TRUE(window.isVisible());

  // The close box asks too; Save runs the normal Save, and a written file ends it.
  const QString saved = scratch.filePath(QStringLiteral("scan-run"));
  answers.AnswerQuestion(QMessageBox::Save, &texts, &buttons);
  answers.AnswerFileDialog(saved);
  window.close();
  EXPECT_EQ(texts.size(), 2);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QFile::exists(saved + QStringLiteral(".tvr")));
}

TEST_F(WorkstationTest, AReopenedAnalysisFileShowsItsGrainLineMarksAndTable) {
  OpenPicture(scan);
  // The chalk word follows the thresholds, so the file stores what the count used.
  Press(ui::kRefreshChalkButton);
  Press(ui::kStartStatisticsButton);
  const QString line = Text(ui::kGrainSampleLine);
  ASSERT_FALSE(line.isEmpty());
  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("scan.tvr")));
  Press(ui::kSaveButton);
  OpenPicture(window_testing::TwoGrainsPath());
  ASSERT_EQ(Text(ui::kGrainSampleLine), QString());

  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("scan.tvr")));
  Press(ui::kOpenFileButton);
  EXPECT_EQ(Text(ui::kGrainSampleLine), line);
  ASSERT_NE(Area()->GrainOverlay(), nullptr);
  EXPECT_EQ(Area()->GrainOverlay()->ObjectCount(), 40u);
  EXPECT_NE(ShownPicture(), Shown());
  Press(ui::kGrainTableButton);
  ASSERT_TRUE(window.GrainTable()->isVisible());
  EXPECT_EQ(window.GrainTable()->Table()->model()->rowCount(), 40);
}

TEST_F(WorkstationTest, ARepaintWhereNothingChangedDrawsTheKeptViewAndReadsNoPixel) {
  OpenPicture(scan);
  // A pixel changed behind the window's back: a repaint that rebuilt the view would
  // show it; one that draws what it kept does not.
  const QPoint screen = Area()->ViewOf(QPoint(20, 20));
  const QColor before = Shown().pixelColor(screen);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x)
      dialog.Canvas().Set(x + 10, y + 10, core::MakeColorWord(250, 0, 0));
  }
  services.EnableWindow(false);
  services.EnableWindow(true);
  Area()->repaint();
  EXPECT_EQ(Shown().pixelColor(screen), before);
  // Told that the canvas changed, it looks again.
  services.CanvasChanged();
  EXPECT_EQ(Shown().pixelColor(screen), QColor(250, 0, 0));
}

TEST_F(WorkstationTest, TheGrainTableDocksRightOfThePictureWhereTheScreenHasNoRoomBesideIt) {
  OpenPicture(scan);
  Press(ui::kStartStatisticsButton);
  const QRect screen = window.screen()->availableGeometry();
  GrainTableWindow* table = window.GrainTable();
  const bool room =
      window.frameGeometry().right() + 8 + table->PreferredWidth() <= screen.right() ||
      window.frameGeometry().left() - 8 - table->PreferredWidth() >= screen.left();
  const int pictureWidth = Scroller()->width();
  Press(ui::kGrainTableButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(table->isVisible());
  EXPECT_EQ(table->Docked(), !room);
  if (!table->Docked()) GTEST_SKIP() << "the screen has room beside the window";
  // Inside the window, right of a narrower picture, which is fitted to its new room.
  EXPECT_EQ(table->parentWidget(), &window);
  EXPECT_LT(Scroller()->width(), pictureWidth);
  EXPECT_GE(PlaceInWindow(table).left(), PlaceInWindow(Scroller()).right());
  EXPECT_DOUBLE_EQ(Scroller()->Zoom(), Scroller()->FitZoom());
  // For a person to look at.
  QDir().mkpath(QStringLiteral(TESSIVAR_SCREENSHOTS));
  window.grab().save(QStringLiteral(TESSIVAR_SCREENSHOTS "/window-table-docked.png"));
  // Closed, it gives the room back.
  table->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(Scroller()->width(), pictureWidth);
}

}  // namespace
}  // namespace tessivar::platform::qt
