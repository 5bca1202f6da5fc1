// The real window wired straight to the real handlers on the offscreen platform, with
// the picture fixtures and the core's own outlines to compare with.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/analysis_state.h"
#include "platform/qt/main_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_loader.h"
#include "platform/qt/qt_platform_services.h"
#include "tests/platform/modal_answers.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"

namespace tessivar::platform::qt::window_testing {

// The fixture picture of two grains (tests/fixtures/ui/README.md).
QString TwoGrainsPath();

// The picture at `path` as the loader decodes it, with the grain outline and then the
// chalk outline drawn by the core for these settings.
core::PictureCanvas CoreOutlined(const QString& path, const core::BackgroundSetting& background,
                                 const core::ChalkSetting& chalk);
// The settings Open picture draws with: the reset background and thresholds 159.
core::ChalkSetting PictureOpenChalk();

// The first pixel where the shown image and the canvas differ, as "x,y shown/expected";
// empty when they agree everywhere.
std::string FirstDifference(const QImage& shown, const core::PictureCanvas& expected);

class WorkflowWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Presses a push button with a real click.
  void Press(ControlId id);
  // Presses Open picture and answers its dialog with `path`.
  void OpenPicture(const QString& path);
  QImage Shown() const { return window.Picture()->grab().toImage(); }
  // The picture as shown with the grain marks hidden: the canvas alone.
  QImage ShownPicture() const;

  MainWindow window{ui::MainWindowTemplate()};
  QtPlatformServices services{window};
  ui::MainDialog dialog{services};
  QTemporaryDir scratch;
  ModalAnswers answers;
};

}  // namespace tessivar::platform::qt::window_testing
