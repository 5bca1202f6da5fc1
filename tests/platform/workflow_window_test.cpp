// The typical run in the real window: open a picture, pick background and chalk with
// real clicks where the pointer was placed, count, save, and open the saved file again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTimer>

#include "core/chalk_count.h"
#include "core/outline_pass.h"
#include "core/result_line.h"
#include "core/seed_search.h"
#include "interface_text/code_page.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/swatch.h"
#include "tests/platform/workflow_window_fixture.h"
#include "tests/support/counted_picture.h"
#include "tests/support/little_endian.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::WorkflowWindowTest;

using tessivar::testing::LittleEndian;

// What the core gives for the same run: the passes of Open picture, a pick of the
// picture's own colour under each seed found in the picture beneath the marks, the passes
// after each pick and the count over the marked canvas.
struct CoreRun {
  core::ColorWord background = 0;
  core::ColorWord chalk = 0;
  std::string resultLine;
  core::PictureCanvas canvas;
};

CoreRun RunCore(const QString& path) {
  CoreRun run;
  run.canvas = std::move(*LoadPicture(path).canvas);
  const core::PictureCanvas loaded = *core::PictureCanvas::CopyOf(run.canvas);
  core::AnalysisState state;
  (void)core::DrawGrainOutline(state, run.canvas);
  state.chalk.hi = state.chalk.mid = state.chalk.lo = core::kPictureOpenChalkThreshold;
  (void)core::DrawChalkOutline(state, run.canvas);
  const core::PicturePoint dark = core::FindSeedPixel(loaded, core::SeedKind::kBackground).point;
  run.background = loaded.Get(dark.x, dark.y);
  state.background = core::SplitBackground(run.background);
  (void)core::DrawGrainOutline(state, run.canvas);
  const core::PicturePoint bright = core::FindSeedPixel(loaded, core::SeedKind::kChalk).point;
  run.chalk = loaded.Get(bright.x, bright.y);
  state.chalk = core::SplitChalk(run.chalk);
  (void)core::DrawChalkOutline(state, run.canvas);
  run.resultLine = core::ResultLine(*core::CountChalk(state, run.canvas));
  return run;
}

class TypicalRunTest : public WorkflowWindowTest {
 protected:
  // Arms a pick and clicks the picture where the pointer was put.
  void PickAtPointer(ControlId button) {
    Press(button);
    PictureArea* area = window.Picture();
    const QPoint atPointer = area->mapFromGlobal(QCursor::pos());
    ASSERT_TRUE(area->rect().contains(atPointer));
    QTest::mouseClick(area, Qt::LeftButton, {}, atPointer);
  }
};

TEST_F(TypicalRunTest, OpenPickCountSaveAndOpenAgain) {
  const QString picture = scratch.filePath(QStringLiteral("样品.bmp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TESSIVAR_SAMPLES "/synthetic-chalky.bmp"), picture));
  const CoreRun expected = RunCore(picture);
  OpenPicture(picture);

  PickAtPointer(ui::kBackgroundSettingButton);
  EXPECT_EQ(dialog.State().background.color, expected.background);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  PickAtPointer(ui::kChalkSettingButton);
  EXPECT_EQ(dialog.State().chalk.color, expected.chalk);
  EXPECT_EQ(window_testing::FirstDifference(Shown(), expected.canvas), "");

  Press(ui::kStartStatisticsButton);
  auto* result = qobject_cast<QLineEdit*>(window.Control(ui::kResultField));
  EXPECT_EQ(result->text(), interface_text::FromGbk(expected.resultLine));

  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("run")));
  QStringList messages;
  answers.AnswerMessageBox(&messages);
  Press(ui::kSaveButton);
  EXPECT_EQ(messages, QStringList());
  QFile saved(scratch.filePath(QStringLiteral("run.tvr")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  const std::string path = interface_text::PathToFileBytes(picture);
  const std::string record = LittleEndian(expected.background) + LittleEndian(expected.chalk) +
                             LittleEndian(static_cast<std::uint32_t>(path.size())) + path +
                             LittleEndian(static_cast<std::uint32_t>(expected.resultLine.size())) +
                             expected.resultLine;
  EXPECT_EQ(bytes.toStdString(), record);

  // Opening it again: the picked colours, both outlines from a fresh picture, the stored line.
  answers.AnswerFileDialog(saved.fileName());
  Press(ui::kOpenFileButton);
  EXPECT_EQ(dialog.State().chalk, core::SplitChalk(expected.chalk));
  EXPECT_EQ(result->text(), interface_text::FromGbk(expected.resultLine));
  EXPECT_EQ(
      window_testing::FirstDifference(
          ShownPicture(),
          window_testing::CoreOutlined(picture, core::SplitBackground(expected.background),
                                                core::SplitChalk(expected.chalk))),
      "");
}

TEST_F(TypicalRunTest, TheSeedOfALargePictureIsScrolledIntoViewAndPickedThere) {
  // Grey everywhere but a dark patch far outside the first view at 1:1.
  QImage picture(1500, 1100, QImage::Format_RGB32);
  picture.fill(QColor(120, 120, 120));
  for (int x = 1200; x < 1210; ++x) {
    for (int y = 900; y < 910; ++y) picture.setPixelColor(x, y, QColor(5, 6, 7));
  }
  const QString path = scratch.filePath(QStringLiteral("large.bmp"));
  ASSERT_TRUE(picture.save(path, "BMP"));
  // Zero for the zoom the picture opens with: fitted, 405 / 1100.
  for (const double zoom : {1.0, 3.0, 0.0}) {
    SCOPED_TRACE(zoom);
    OpenPicture(path);
    PictureScroller* scroller = window.Scroller();
    if (zoom != 0.0) scroller->SetZoom(zoom);
    Press(ui::kBackgroundSettingButton);
    PictureArea* area = window.Picture();
    const QPoint atPointer = area->mapFromGlobal(QCursor::pos());
    EXPECT_TRUE(
        scroller->viewport()->rect().contains(area->mapTo(scroller->viewport(), atPointer)));
    const QPoint taken = area->PictureAt(atPointer);
    if (zoom >= 1.0) {
      EXPECT_EQ(taken, QPoint(1200, 900));
    } else {
      // A screen pixel stands for 2.7 picture pixels: the one under its centre is taken,
      // here the nearest to the seed that screen pixel takes (worked out by hand).
      EXPECT_EQ(taken, QPoint(1201, 900));
    }
    QTest::mouseClick(area, Qt::LeftButton, {}, atPointer);
    EXPECT_EQ(dialog.State().background.color, core::MakeColorWord(5, 6, 7));
  }
}

TEST_F(TypicalRunTest, ClicksWhileAPassRunsAreIgnored) {
  OpenPicture(window_testing::TwoGrainsPath());
  Press(ui::kBackgroundSettingButton);
  dialog.State().busy = true;
  QTest::mouseClick(window.Picture(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(dialog.State().pickMode, core::PickMode::kBackgroundArmed);
  dialog.State().busy = false;
  QTest::mouseClick(window.Picture(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(dialog.State().pickMode, core::PickMode::kIdle);
}

TEST_F(TypicalRunTest, TheSeedMarkerIsDrawnOverThePictureNeverIntoIt) {
  OpenPicture(window_testing::TwoGrainsPath());
  const std::vector<core::ColorWord> before(dialog.Canvas().Pixels().begin(),
                                            dialog.Canvas().Pixels().end());
  const QImage plain = Shown();
  services.ShowSeedMarker(core::PicturePoint{30, 22});
  const QImage marked = Shown();
  EXPECT_NE(marked, plain);
  // The ring leaves the seed pixel itself to be seen.
  EXPECT_EQ(marked.pixel(30, 22), plain.pixel(30, 22));
  EXPECT_TRUE(std::equal(before.begin(), before.end(), dialog.Canvas().Pixels().begin()));
  services.ShowSeedMarker(std::nullopt);
  EXPECT_EQ(Shown(), plain);
}

TEST_F(TypicalRunTest, TheNextTickShowsTheHintOfTheButtonClicked) {
  OpenPicture(window_testing::TwoGrainsPath());
  Press(ui::kChalkSettingButton);
  auto* status = qobject_cast<QLineEdit*>(window.Control(ui::kStatusLine));
  EXPECT_EQ(status->text(), QStringLiteral("请您手动设置垩白颜色范围"));
  // The hint timer runs every 200 ms.
  EXPECT_TRUE(QTest::qWaitFor(
      [status] { return status->text() == QStringLiteral("\t\t\t\t设置垩白颜色"); }, 1000))
      << status->text().toStdString();
}

TEST_F(TypicalRunTest, TheResultStaysSelectedWhileTheHintsTickAndCanBeCopied) {
  OpenPicture(window_testing::TwoGrainsPath());
  Press(ui::kStartStatisticsButton);
  auto* result = qobject_cast<QLineEdit*>(window.Control(ui::kResultField));
  const QString line = result->text();
  ASSERT_TRUE(line.startsWith(QStringLiteral("米粒共： ")));
  result->setFocus();
  result->selectAll();
  // A few ticks of the hint timer, each pushing every field.
  const auto status = qobject_cast<QLineEdit*>(window.Control(ui::kStatusLine));
  status->setText(QString());
  ASSERT_TRUE(QTest::qWaitFor([status] { return !status->text().isEmpty(); }, 1000));
  QTest::qWait(450);
  EXPECT_EQ(result->selectedText(), line);
  result->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
}

TEST_F(TypicalRunTest, OpenFileShowsBothSwatchesWithTheirNumbers) {
  OpenPicture(window_testing::TwoGrainsPath());
  PickAtPointer(ui::kBackgroundSettingButton);
  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("two")));
  Press(ui::kSaveButton);
  OpenPicture(window_testing::TwoGrainsPath());
  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("two.tvr")));
  Press(ui::kOpenFileButton);
  // The file dialog closing repaints the window; the fills stay. The background is the
  // fixture's (12, 12, 12), the chalk word still the white of Open picture.
  QCoreApplication::processEvents();
  auto* background = qobject_cast<Swatch*>(window.Control(ui::kBackgroundSwatch));
  auto* chalk = qobject_cast<Swatch*>(window.Control(ui::kChalkSwatch));
  EXPECT_EQ(background->FillColor(), QColor(12, 12, 12));
  EXPECT_EQ(background->Numbers(), QStringLiteral("12,12,12"));
  EXPECT_EQ(chalk->FillColor(), QColor(255, 255, 255));
  EXPECT_EQ(chalk->Numbers(), QStringLiteral("255,255,255"));
}

TEST_F(TypicalRunTest, TheFocusStaysOnTheButtonAcrossTheDisabledPass) {
  OpenPicture(window_testing::TwoGrainsPath());
  Press(ui::kBackgroundSettingButton);
  ASSERT_EQ(services.FocusedControl(), ui::kBackgroundSettingButton);
  QTest::mouseClick(window.Picture(), Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_EQ(dialog.State().pickMode, core::PickMode::kIdle);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(services.FocusedControl(), ui::kBackgroundSettingButton);
}

TEST_F(TypicalRunTest, ARunOnAPictureCountedByHandShowsItsFigures) {
  // tests/support/counted_picture.h: the background pick (0, 0, 90) leaves the 96 pixels
  // of the grain block, the chalk pick (250, 200, 150) its 6 chalk and 2 white pixels.
  const core::PictureCanvas counted = tessivar::testing::CountedPicture();
  QImage picture(counted.Width(), counted.Height(), QImage::Format_RGB32);
  for (int y = 0; y < counted.Height(); ++y) {
    for (int x = 0; x < counted.Width(); ++x) {
      const core::ColorWord c = counted.Get(x, y);
      picture.setPixel(x, y,
                       qRgb(static_cast<int>(core::Lo(c)), static_cast<int>(core::Mid(c)),
                            static_cast<int>(core::Hi(c))));
    }
  }
  const QString path = scratch.filePath(QStringLiteral("counted.bmp"));
  ASSERT_TRUE(picture.save(path, "BMP"));
  // Neither pick may be refused; a refusal's box is closed and kept, so that the test
  // fails instead of waiting for it. The timer ends with the test.
  QStringList messages;
  QTimer boxCloser;
  QObject::connect(&boxCloser, &QTimer::timeout, [&messages] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages.append(box->text());
      box->close();
    }
  });
  boxCloser.start(10);
  OpenPicture(path);
  const auto clickAt = [this](ControlId button, core::PicturePoint p) {
    Press(button);
    QTest::mouseClick(window.Picture(), Qt::LeftButton, {}, QPoint(p.x, p.y));
  };
  clickAt(ui::kBackgroundSettingButton, tessivar::testing::kCountedBackgroundPixel);
  clickAt(ui::kChalkSettingButton, tessivar::testing::kCountedChalkPixel);
  EXPECT_EQ(dialog.State().background.color, tessivar::testing::kCountedBackground);
  EXPECT_EQ(dialog.State().chalk.color, tessivar::testing::kCountedChalk);
  // On screen the grain outline is two pixels deep along the block's left edge (x = 6).
  const QImage shown = Shown();
  EXPECT_EQ(shown.pixel(6, 8), qRgb(0, 255, 255));
  EXPECT_EQ(shown.pixel(7, 8), qRgb(0, 255, 255));
  EXPECT_EQ(shown.pixel(8, 8), qRgb(100, 100, 100));
  Press(ui::kStartStatisticsButton);
  auto* result = qobject_cast<QLineEdit*>(window.Control(ui::kResultField));
  EXPECT_EQ(result->text(), QStringLiteral("米粒共： 96 单位,垩白共： 8 单位,垩白度为： 8.333%！"));
  EXPECT_EQ(messages, QStringList());
}

}  // namespace
}  // namespace tessivar::platform::qt
