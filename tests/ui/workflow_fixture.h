// Shared set-up of the command tests: a main dialog over the scripted fake, a small
// picture of two grains drawn in code, the outlines the core draws on it, and a
// scratch folder for analysis files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/analysis_state.h"
#include "core/picture_canvas.h"
#include "tests/ui/fake_platform.h"
#include "ui/main_dialog.h"

namespace tessivar::ui::testing {

// Background (12, 12, 12); grain A grey (120, 125, 130) with a chalky core of
// (230, 230, 230); grain B grey (100, 100, 100) without chalk. 60 x 44 pixels.
core::PictureCanvas TwoGrains();

// `picture` with the grain outline and then the chalk outline drawn for these settings,
// as the core draws them from an untouched picture.
core::PictureCanvas Outlined(const core::PictureCanvas& picture,
                             const core::BackgroundSetting& background,
                             const core::ChalkSetting& chalk);

// What Open picture leaves on `picture`: the reset background, thresholds 159.
core::PictureCanvas OutlinedAsOpened(const core::PictureCanvas& picture);

// Every byte of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // `name` inside the folder, as a UTF-8 string.
  std::string Path(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

// Open picture on `dialog` with `path` chosen in its dialog; the fake decodes it when
// its `pictures` holds it.
void OpenPictureIn(FakePlatform& platform, MainDialog& dialog, const std::string& path);

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog.OnInitDialog(); }

  // Answers the next file dialog with `path` and the extension of its file name.
  void Choose(const std::string& path);
  // Open picture with `path` chosen; the fake decodes it when `pictures` holds it.
  void OpenPicture(const std::string& path);
  void OpenFile(const std::string& path);
  void Save(const std::string& path);

  FakePlatform platform;
  MainDialog dialog{platform};
  ScratchFolder scratch;
};

}  // namespace tessivar::ui::testing
