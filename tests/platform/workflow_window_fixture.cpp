/*
 * Drives the window with mouse clicks and answers prepared for its dialogs, and builds the
 * pictures to compare it with straight from the core. SetUp must have connected the handlers and
 * activated the window before a test presses anything. A test then grabs what is on screen and
 * hands it to FirstDifference with a canvas such as CoreOutlined returns.
 */
#include "tests/platform/workflow_window_fixture.h"

#include <QCoreApplication>

#include "core/outline_pass.h"

namespace tessivar::platform::qt::window_testing {

QString TwoGrainsPath() {
  return QStringLiteral(TESSIVAR_UI_FIXTURES "/two-grains.bmp");
}

core::PictureCanvas CoreOutlined(const QString& path, const core::BackgroundSetting& background,
                                 const core::ChalkSetting& chalk) {
  PictureLoad load = LoadPicture(path);
  // A function that returns a value cannot use ASSERT: the failure is recorded here and the caller
  // gets a default canvas.
  EXPECT_TRUE(load.canvas.has_value()) << load.error.toStdString();
  if (!load.canvas) return {};
  core::AnalysisState state;
  state.background = background;
  state.chalk = chalk;
  (void)core::DrawGrainOutline(state, *load.canvas);
  (void)core::DrawChalkOutline(state, *load.canvas);
  // Without the move this would ask for a copy, as a dereferenced member is not moved implicitly.
  return std::move(*load.canvas);
}

core::ChalkSetting PictureOpenChalk() {
  core::ChalkSetting chalk = core::kResetChalk;
  chalk.hi = chalk.mid = chalk.lo = core::kPictureOpenChalkThreshold;
  return chalk;
}

// Scans row by row: with differences at (7, 2) and (1, 3) it reports 7,2. Sizes are compared
// first, so no pixel is read outside the canvas.
std::string FirstDifference(const QImage& shown, const core::PictureCanvas& expected) {
  if (shown.width() != expected.Width() || shown.height() != expected.Height()) {
    return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb rgb = shown.pixel(x, y);
      const core::ColorWord word = core::MakeColorWord(static_cast<std::uint8_t>(qRed(rgb)),
                                                       static_cast<std::uint8_t>(qGreen(rgb)),
                                                       static_cast<std::uint8_t>(qBlue(rgb)));
      if (word != expected.Get(x, y)) {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(word) + "/" +
               std::to_string(expected.Get(x, y));
      }
    }
  }
  return {};
}

void WorkflowWindowTest::SetUp() {
  // A failed ASSERT here makes GoogleTest skip the test body but still call TearDown.
  ASSERT_TRUE(scratch.isValid());
  window.SetEvents(&dialog);
  dialog.OnInitDialog();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void WorkflowWindowTest::TearDown() {
  // First: an answer still waiting may hold a list that went with the test's body.
  answers.Cancel();
  window.End(DialogEnd::kCancel);
}

// The overlay is hidden only for the grab, then put back as it was.
QImage WorkflowWindowTest::ShownPicture() const {
  PictureArea* area = window.Picture();
  const bool shown = area->OverlayShown();
  area->SetOverlayShown(false);
  const QImage picture = Shown();
  area->SetOverlayShown(shown);
  return picture;
}

void WorkflowWindowTest::Press(ControlId id) {
  auto* button = qobject_cast<QPushButton*>(window.Control(id));
  ASSERT_NE(button, nullptr);
  // A disabled button would swallow the click and the test would go on as if it had been pressed.
  ASSERT_TRUE(button->isEnabled()) << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

void WorkflowWindowTest::OpenPicture(const QString& path) {
  answers.AnswerFileDialog(path);
  Press(1003);
  // Let the queued geometry updates (scroll bars) settle, and give the window back the
  // activation the closed dialog had, as a window manager would.
  QCoreApplication::processEvents();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace tessivar::platform::qt::window_testing
