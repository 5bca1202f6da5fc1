// tessivar-measure end to end on files an attacker or an odd file system hands it:
// FIFOs and devices, relative and over-long picture paths, names that are not UTF-8 or
// carry control characters, and analysis files reached through other users' links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/measure/measure_input.h"
#include "core/result_line.h"
#include "file/analysis_file.h"
#include "interface_text/code_page.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/other_user.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

// The six columns of the result line, and the 17 of the grain analysis after them.
constexpr std::size_t kColumns = 6 + 18;

using namespace std::chrono_literals;
using testing::ToolProcess;

constexpr uid_t kOtherUser = 64978;

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

using testing::Rows;

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // A synthetic picture under `name` (bytes, in the scratch folder), and its result as
  // measured under a plain name.
  InputResult Picture(const std::string& name, std::uint64_t seed) {
    const QString plain = dir_.filePath(QStringLiteral("plain-%1.bmp").arg(seed));
    EXPECT_TRUE(testing::WriteBmp(
        tessivar::testing::MakeSyntheticRice({.width = 160, .height = 120, .seed = seed}), plain));
    InputResult result = MeasureInput(plain, {});
    EXPECT_TRUE(result.count);
    EXPECT_EQ(::rename(Bytes(plain).c_str(), Path(name).c_str()), 0);
    return result;
  }

  std::string Path(const std::string& name) const { return Bytes(dir_.path()) + "/" + name; }

  void WriteRecord(const std::string& name, const std::string& picturePath) {
    ASSERT_EQ(file::WriteAnalysisFile(Path(name), {0, 0x00FFFFFFu, picturePath, "x"}),
              file::WriteOutcome::kWritten);
  }

  QTemporaryDir dir_;
};

std::string CountsOf(const InputResult& result) {
  return std::to_string(result.count->grainPixels) + "," +
         std::to_string(result.count->chalkPixels) + "," +
         core::FormatFixed3(core::ChalkDegree(*result.count), 0);
}

// The reason in the one row of a run with `arguments` whose picture was measured but
// whose analysis file could not be written: the run fails, the counts of `good` stay.
std::string KeptCountsReason(const std::vector<std::string>& arguments, const InputResult& good) {
  ToolProcess tool(arguments);
  const int status = tool.Wait(30s);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << tool.Err();
  const auto rows = Rows(tool.Out());
  if (rows.size() != 2 || rows[1].size() != kColumns) {
    ADD_FAILURE() << "not one row of " << kColumns << " fields:\n" << tool.Out();
    return {};
  }
  EXPECT_EQ(rows[1][2] + "," + rows[1][3] + "," + rows[1][4], CountsOf(good));
  return rows[1][5];
}

// None of these may block the run or be measured; the pictures around them are.
TEST_F(HostileFilesTest, WhatIsNoRegularFileIsRefusedWithoutBlocking) {
  const InputResult good = Picture("good.bmp", 1);
  ASSERT_EQ(::mkfifo(Path("fifo.tvr").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Path("fifo.bmp").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", Path("zero.tvr").c_str()), 0);
  WriteRecord("names-fifo.tvr", Path("fifo.bmp"));
  WriteRecord("names-folder.tvr", Bytes(dir_.path()));
  WriteRecord("names-zero.tvr", "/dev/zero");
  const std::vector<std::string> inputs = {
      Path("fifo.tvr"), Path("good.bmp"),         Path("zero.tvr"),       Path("names-fifo.tvr"),
      Path("good.bmp"), Path("names-folder.tvr"), Path("names-zero.tvr"), Path("good.bmp")};
  std::vector<std::string> arguments{"--jobs", "2"};
  arguments.insert(arguments.end(), inputs.begin(), inputs.end());
  ToolProcess tool(arguments);
  const int status = tool.Wait(30s);
  ASSERT_NE(status, -1) << "the run blocked; so far:\n" << tool.Out();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << tool.Err();
  const auto rows = Rows(tool.Out());
  ASSERT_EQ(rows.size(), inputs.size() + 1) << tool.Out();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(inputs[i]);
    const std::vector<std::string>& row = rows[i + 1];
    ASSERT_EQ(row.size(), kColumns);
    EXPECT_EQ(row[0], inputs[i]);
    if (inputs[i] == Path("good.bmp")) {
      EXPECT_EQ(row[2] + "," + row[3] + "," + row[4], CountsOf(good));
      EXPECT_EQ(row[5], "");
    } else {
      EXPECT_EQ(row[2] + row[3] + row[4], "");
      EXPECT_NE(row[5], "");
    }
  }
  EXPECT_NE(rows[4][5].find("not a regular file"), std::string::npos) << rows[4][5];
  EXPECT_NE(rows[6][5].find("not a regular file"), std::string::npos) << rows[6][5];
}

// A relative stored path means the picture beside the analysis file, wherever the tool
// runs; the `picture` column is absolute.
TEST_F(HostileFilesTest, ARelativeStoredPictureIsTakenFromTheAnalysisFilesFolder) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("day1/scans")));
  const InputResult good = Picture("day1/scans/a.bmp", 2);
  WriteRecord("day1/a.tvr", "scans/a.bmp");
  ToolProcess tool({"day1/a.tvr"}, Bytes(dir_.path()));
  const int status = tool.Wait(30s);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tool.Err();
  const auto rows = Rows(tool.Out());
  ASSERT_EQ(rows.size(), 2u) << tool.Out();
  EXPECT_EQ(rows[1][0], "day1/a.tvr");
  EXPECT_EQ(rows[1][1], Path("day1/scans/a.bmp"));
  EXPECT_EQ(rows[1][5], "");
  ASSERT_EQ(rows[1].size(), kColumns);
}

// The format holds 511 bytes of path: a longer one keeps the counts and says why no
// analysis file was written.
TEST_F(HostileFilesTest, APicturePathTooLongForTheAnalysisFileKeepsTheCounts) {
  std::string folder;
  while (Path(folder).size() < 560) folder += std::string(60, 'd') + "/";
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(Path(folder)))));
  const InputResult good = Picture(folder + "a.bmp", 3);
  const std::string reason = KeptCountsReason({"--save-analysis", Path(folder + "a.bmp")}, good);
  EXPECT_NE(reason.find("too long"), std::string::npos) << reason;
  EXPECT_NE(reason.find("at most 511"), std::string::npos) << reason;
  EXPECT_NE(::access(Path(folder + "a.tvr").c_str(), F_OK), 0);
}

// GBK names from a Windows share: the files are found by the command line's bytes, the
// CSV names them by those bytes, and the terminal shows the bytes escaped.
TEST_F(HostileFilesTest, NamesThatAreNotUtf8AreFoundByTheirBytes) {
  const std::string picture = "\xD1\xF9\xC6\xB7.bmp";  // 样品.bmp in GBK
  const InputResult good = Picture(picture, 4);
  WriteRecord("\xB7\xD6\xCE\xF6.tvr", Path("plain-copy.bmp"));  // 分析.tvr
  WriteRecord("plain.tvr", Path("plain-copy.bmp"));
  Picture("plain-copy.bmp", 4);
  const InputResult record = MeasureInput(dir_.filePath(QStringLiteral("plain.tvr")), {});
  ASSERT_TRUE(record.count) << record.error.toStdString();
  {
    ToolProcess tool({"--save-analysis", picture, "\xB7\xD6\xCE\xF6.tvr"}, Bytes(dir_.path()));
    const int status = tool.Wait(30s);
    EXPECT_TRUE(WIFEXITED(status)) << tool.Err();
    const auto rows = Rows(tool.Out());
    ASSERT_EQ(rows.size(), 3u) << tool.Out();
    ASSERT_EQ(rows[1].size(), kColumns);
    EXPECT_EQ(rows[1][0], picture);
    EXPECT_EQ(rows[1][1], Path(picture));
    EXPECT_EQ(rows[1][2] + "," + rows[1][3] + "," + rows[1][4], CountsOf(good));
    // The analysis file could not hold such a path as text; the counts stay.
    EXPECT_NE(rows[1][5].find("not UTF-8"), std::string::npos) << rows[1][5];
    ASSERT_EQ(rows[2].size(), kColumns);
    EXPECT_EQ(rows[2][0], "\xB7\xD6\xCE\xF6.tvr");
    EXPECT_EQ(rows[2][2] + "," + rows[2][3] + "," + rows[2][4], CountsOf(record));
  }
  ToolProcess text({"--format", "text", picture}, Bytes(dir_.path()));
  EXPECT_TRUE(WIFEXITED(text.Wait(30s)));
  // D1 F9 is no UTF-8; C6 B7 happens to be (U+01B7), and is shown so.
  EXPECT_EQ(text.Out().substr(0, text.Out().find('\t')), "\\xd1\\xf9\u01b7.bmp");
}

// Escape sequences in a name would retitle, clear or colour the terminal.
TEST_F(HostileFilesTest, ControlCharactersInNamesReachTheTerminalEscaped) {
  const std::string name = "a\x1b]0;owned\x07\x1b[2J.bmp";
  Picture(name, 5);
  const std::string missing = "gone\x1b[31m.bmp";
  ToolProcess tool({"--lang", "zh", "--format", "text", name, missing}, Bytes(dir_.path()));
  EXPECT_TRUE(WIFEXITED(tool.Wait(30s)));
  EXPECT_EQ(tool.Out().find('\x1b'), std::string::npos) << tool.Out();
  EXPECT_EQ(tool.Out().find('\x07'), std::string::npos) << tool.Out();
  EXPECT_EQ(tool.Out().rfind("a\\x1b]0;owned\\x07\\x1b[2J.bmp\t米粒共：", 0), 0u) << tool.Out();
  EXPECT_NE(tool.Out().find("\ngone\\x1b[31m.bmp\t不能读取图片“"), std::string::npos) << tool.Out();
}

// A link another user planted where --save-analysis writes is not followed.
TEST_F(HostileFilesTest, AnAnalysisFileLinkOfAnotherUserIsNotFollowed) {
  const InputResult good = Picture("a.bmp", 6);
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("victim")));
  {
    QFile victim(dir_.filePath(QStringLiteral("victim/own.tvr")));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("mine");
  }
  ASSERT_EQ(::symlink(Path("victim/own.tvr").c_str(), Path("a.tvr").c_str()), 0);
  if (::lchown(Path("a.tvr").c_str(), kOtherUser, kOtherUser) != 0) {
    GTEST_SKIP() << "only root may give a link to another user";
  }
  const std::string reason = KeptCountsReason({"--save-analysis", Path("a.bmp")}, good);
  EXPECT_NE(reason.find("symbolic link owned by another user"), std::string::npos) << reason;
  QFile victim(dir_.filePath(QStringLiteral("victim/own.tvr")));
  ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
  EXPECT_EQ(victim.readAll(), "mine");
}

// In a shared sticky folder (as /tmp) another user may plant links where --annotate
// writes: neither annotation follows them, and the files they lead to stay as they were.
TEST_F(HostileFilesTest, AnnotationLinksOfAnotherUserInASharedFolderAreNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as another user";
  const InputResult good = Picture("a.bmp", 7);
  ASSERT_EQ(::chmod(Path("").c_str(), 0711), 0);
  ASSERT_EQ(::mkdir(Path("shared").c_str(), 0777), 0);
  ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
  const std::vector<std::string> planted = {"a.bmp.png", "a.bmp.grains.png"};
  for (const std::string& name : planted) {
    QFile victim(QString::fromStdString(Path("victim-" + name)));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("mine");
  }
  const int planting = tessivar::testing::RunInChild(kOtherUser, [&] {
    for (const std::string& name : planted) {
      if (::symlink(Path("victim-" + name).c_str(), Path("shared/" + name).c_str()) != 0) return 1;
    }
    return 0;
  });
  ASSERT_EQ(planting, 0);
  const std::string reason = KeptCountsReason({"--annotate", Path("shared"), Path("a.bmp")}, good);
  EXPECT_NE(reason.find("symbolic link owned by another user"), std::string::npos) << reason;
  for (const std::string& name : planted) {
    SCOPED_TRACE(name);
    QFile victim(QString::fromStdString(Path("victim-" + name)));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "mine");
    struct stat link {};
    ASSERT_EQ(::lstat(Path("shared/" + name).c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(link.st_uid, kOtherUser);
  }
}

}  // namespace
}  // namespace tessivar::measure
