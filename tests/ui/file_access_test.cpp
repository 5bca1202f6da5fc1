// Open file and Save where the file system limits access: a read-only analysis file
// opens, a FIFO or device is refused at once, and Save into a folder that takes no new
// file writes the existing file in place. The commands run in a child process as
// another user when the tests run as root (whom permission bits do not stop).
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/result_line.h"
#include "file/analysis_file.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 64980;

// What `body` returns (0 to 125), run in a child process, as kOtherUser under root;
// -1 when the child ended otherwise.
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) {
      ::_exit(126);
    }
    ::_exit(body());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) > 125) {
    return -1;
  }
  return WEXITSTATUS(status);
}

void GiveAway(const std::string& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
  }
}

class FileAccessTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
    ASSERT_EQ(::chmod(fs::path(picturePath).parent_path().c_str(), 0755), 0);
  }
  std::string picturePath;
};

TEST_F(FileAccessTest, AReadOnlyAnalysisFileOpens) {
  const std::string path = scratch.Path("read-only.tvr");
  const file::AnalysisRecord record{0x00101010u, 0x00C8C8C8u, picturePath,
                                    core::ResultLine({40, 4})};
  ASSERT_EQ(file::WriteAnalysisFile(path, record), file::WriteOutcome::kWritten);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const int failed = InChild([&] {
    OpenFile(path);
    if (!platform.Calls("Message").empty()) return 1;
    if (dialog.analysisPath != path || dialog.imagePath != picturePath) return 2;
    if (dialog.State().background.color != record.backgroundWord ||
        dialog.State().chalk.color != record.chalkWord) {
      return 3;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
}

// A FIFO would block the window for good and /dev/zero would read as an empty record:
// both are refused as a damaged file is, at once.
TEST_F(FileAccessTest, OpenFileRefusesWhatIsNoRegularFileWithoutBlocking) {
  const std::string fifo = scratch.Path("fifo.tvr");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = scratch.Path("zero.tvr");
  fs::create_symlink("/dev/zero", zero);
  const std::string cannot = "Message " + std::string(texts::kMsgCannotOpenFile) + " | Tessivar";
  for (const std::string& path : {fifo, zero}) {
    SCOPED_TRACE(path);
    platform.log.clear();
    OpenFile(path);
    EXPECT_EQ(platform.Calls("Message"), std::vector<std::string>{cannot});
    EXPECT_EQ(dialog.analysisPath, "");
  }
}

TEST_F(FileAccessTest, SaveIntoAFolderThatTakesNoNewFileWritesTheFileInPlace) {
  OpenPicture(picturePath);
  dialog.resultText = core::ResultLine({500, 20});
  const std::string closed = scratch.Path("closed");
  fs::create_directory(closed);
  const std::string target = closed + "/a.tvr";
  std::ofstream(target) << std::string(3000, 'o');
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  GiveAway(target);
  GiveAway(closed);
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  struct stat earlier {};
  ASSERT_EQ(::stat(target.c_str(), &earlier), 0);
  const std::string cannotSave = "Message " + std::string(texts::kMsgCannotSaveFile);
  const int failed = InChild([&] {
    platform.yesNoAnswers.push_back(true);
    Save(closed + "/a");
    if (!platform.Calls("Message").empty()) return 1;
    // A new name there cannot be made, and that is reported.
    Save(closed + "/new");
    const auto messages = platform.Calls("Message");
    return messages.size() == 1 && messages[0].starts_with(cannotSave) ? 0 : 2;
  });
  ::chmod(closed.c_str(), 0755);
  EXPECT_EQ(failed, 0);
  const std::optional<file::AnalysisRecord> saved = file::ReadAnalysisFile(target);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->resultLine, core::ResultLine({500, 20}));
  EXPECT_EQ(saved->picturePath, picturePath);
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, earlier.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_FALSE(fs::exists(closed + "/new.tvr"));
  EXPECT_EQ(std::distance(fs::directory_iterator(closed), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tessivar::ui::testing
