/*
 * Draws the pictures and drives the dialog for the command tests. Expected canvases come from the
 * same core outline passes the dialog runs, so a test compares pixels without a stored image. Each
 * open or save helper queues a file answer on the fake first and sends the button's command after
 * it, because the handler asks for the file while the command runs. Files land in a folder that
 * lives as long as its ScratchFolder.
 */
#include "tests/ui/workflow_fixture.h"

#include <atomic>
#include <fstream>

#include "core/outline_pass.h"
#include "file/extension_rules.h"
#include "ui/control_ids.h"

namespace tessivar::ui::testing {
namespace {

// `right` and `bottom` are exclusive: 13 to 22 by 15 to 27 fills 9 x 12 = 108 pixels.
void FillRect(core::PictureCanvas& canvas, int left, int top, int right, int bottom,
              core::ColorWord color) {
  for (int x = left; x < right; ++x) {
    for (int y = top; y < bottom; ++y) canvas.Set(x, y, color);
  }
}

}  // namespace

core::PictureCanvas TwoGrains() {
  core::PictureCanvas canvas =
      *core::PictureCanvas::Create(60, 44, core::MakeColorWord(12, 12, 12));
  FillRect(canvas, 8, 8, 28, 36, core::MakeColorWord(120, 125, 130));
  // Drawn after grain A, which would otherwise paint over it. The grains cover 20 x 28 + 16 x 24 =
  // 944 pixels, core included; tests count on 944 and 108.
  FillRect(canvas, 13, 15, 22, 27, core::MakeColorWord(230, 230, 230));
  FillRect(canvas, 36, 10, 52, 34, core::MakeColorWord(100, 100, 100));
  return canvas;
}

core::PictureCanvas Outlined(const core::PictureCanvas& picture,
                             const core::BackgroundSetting& background,
                             const core::ChalkSetting& chalk) {
  // A copy, so the caller's picture stays free of marks and can be outlined again with other
  // settings.
  core::PictureCanvas canvas = picture;
  core::AnalysisState state;
  state.background = background;
  state.chalk = chalk;
  (void)core::DrawGrainOutline(state, canvas);
  (void)core::DrawChalkOutline(state, canvas);
  return canvas;
}

core::PictureCanvas OutlinedAsOpened(const core::PictureCanvas& picture) {
  core::ChalkSetting chalk = core::kResetChalk;
  // Only the three thresholds change; the colour word keeps its reset value.
  chalk.hi = chalk.mid = chalk.lo = 159;
  return Outlined(picture, core::kResetBackground, chalk);
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short read fails the stream and gives an empty string, never a part of the file.
  return in ? bytes : std::string();
}

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  root_ = std::filesystem::temp_directory_path() /
          ("tessivar-ui-" + std::string(test != nullptr ? test->name() : "test") + "-" +
           std::to_string(counter++));
  // The counter restarts at 0 in each run, so a folder left by an earlier run can bear the same
  // name; its files must not leak into this test.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code a failed removal does not throw, which in a destructor would end the test
  // program.
  std::error_code error;
  std::filesystem::remove_all(root_, error);
}

std::string ScratchFolder::Path(const std::string& name) const {
  return (root_ / name).string();
}

void OpenPictureIn(FakePlatform& platform, MainDialog& dialog, const std::string& path) {
  platform.fileAnswers.push_back(platform::FileChoice{path, file::FileExtension(path)});
  dialog.OnCommand(kOpenPictureButton);
}

void CommandTest::Choose(const std::string& path) {
  platform.fileAnswers.push_back(platform::FileChoice{path, file::FileExtension(path)});
}

void CommandTest::OpenPicture(const std::string& path) {
  OpenPictureIn(platform, dialog, path);
}

void CommandTest::OpenFile(const std::string& path) {
  Choose(path);
  dialog.OnCommand(kOpenFileButton);
}

void CommandTest::Save(const std::string& path) {
  Choose(path);
  dialog.OnCommand(kSaveButton);
}

}  // namespace tessivar::ui::testing
