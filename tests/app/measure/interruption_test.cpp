// tessivar-measure ended from outside while it saves analysis files: by SIGINT,
// SIGTERM or SIGHUP, or by a reader that closes the pipe. No temporary file may be left,
// every row out must be whole, and every analysis file there must be complete. Also:
// the CSV header is out before the first picture is read, an output that takes no row
// (a full disk) fails the run, and a run where the system refuses threads goes on with
// those it got.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/measure/measure_input.h"
#include "app/measure/report.h"
#include "file/analysis_file.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/other_user.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

// The six columns of the result line, and the 17 of the grain analysis after them.
constexpr std::size_t kColumns = 6 + 18;

using namespace std::chrono_literals;
using testing::kOutputPipeBytes;
using testing::Rows;
using testing::ToolProcess;

constexpr int kPictures = 600;
const std::string kHeader = CsvHeader();

class InterruptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = QFile::encodeName(dir_.path()).toStdString();
  }

  // Small pictures, so that a good share of the run is spent saving.
  std::vector<std::string> Pictures(int count) {
    std::vector<std::string> names;
    const core::PictureCanvas canvas =
        tessivar::testing::MakeSyntheticRice({.width = 64, .height = 48, .seed = 7});
    const QString first = dir_.filePath(QStringLiteral("p000.bmp"));
    EXPECT_TRUE(testing::WriteBmp(canvas, first));
    for (int i = 0; i < count; ++i) {
      const QString name = QStringLiteral("p%1.bmp").arg(i, 3, 10, QChar(u'0'));
      if (i > 0) {
        EXPECT_TRUE(QFile::copy(first, dir_.filePath(name)));
      }
      names.push_back(folder_ + "/" + name.toStdString());
    }
    return names;
  }

  // The least a row of a picture named by Pictures() takes: its input and its picture.
  std::size_t RowBytes() const { return 2 * (folder_.size() + std::string("/p000.bmp").size()); }

  // What a stopped run left: temporary files, and analysis files that do not read back.
  void ExpectCleanFolder() const {
    for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_FALSE(name.contains(QStringLiteral(".tmp-")));
      if (name.endsWith(QStringLiteral(".tvr"))) {
        EXPECT_TRUE(file::ReadAnalysisFile(QFile::encodeName(dir_.filePath(name)).toStdString()));
      }
    }
  }

  // Every row out ends in CRLF and has its six fields, counts included.
  static void ExpectWholeRows(const std::string& out, std::size_t atLeast) {
    ASSERT_EQ(out.rfind(kHeader, 0), 0u) << out;
    ASSERT_TRUE(out.ends_with("\r\n")) << out.substr(out.size() > 200 ? out.size() - 200 : 0);
    const auto rows = Rows(out);
    EXPECT_GE(rows.size(), atLeast + 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(rows[i].size(), kColumns);
      EXPECT_FALSE(rows[i][2].empty());
      EXPECT_EQ(rows[i][5], "");
    }
  }

  QTemporaryDir dir_;
  std::string folder_;
};

TEST_F(InterruptionTest, ASignalDuringSavesLeavesNoTemporaryFile) {
  const std::vector<std::string> pictures = Pictures(kPictures);
  std::vector<std::string> arguments{"--save-analysis", "--jobs", "8"};
  arguments.insert(arguments.end(), pictures.begin(), pictures.end());
  const struct {
    int signal;
    int afterRow;
  } cases[] = {{SIGINT, 3}, {SIGTERM, 10}, {SIGHUP, 25}, {SIGINT, 40}, {SIGTERM, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "signal " << c.signal << " after row " << c.afterRow);
    for (const QString& name : QDir(dir_.path()).entryList({"*.tvr"}, QDir::Files)) {
      QFile::remove(dir_.filePath(name));
    }
    ToolProcess tool(arguments);
    ASSERT_TRUE(tool.WaitForOutput(pictures[static_cast<std::size_t>(c.afterRow)] + ",", 30s))
        << tool.Out() << tool.Err();
    // A run that finished before the signal came would prove nothing. It cannot: the
    // rows still to come take far more than the pipe holds, and nothing reads them
    // until the signal is sent.
    ASSERT_GT(RowBytes() * static_cast<std::size_t>(kPictures - c.afterRow - 1),
              std::size_t{2} * kOutputPipeBytes);
    tool.Signal(c.signal);
    const int status = tool.Wait(30s);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    ExpectWholeRows(tool.Out(), static_cast<std::size_t>(c.afterRow) + 1);
    ExpectCleanFolder();
  }
}

// The grain file's rows wait in a file without a name: a stopped run leaves the earlier
// grain file as it was and nothing beside it.
TEST_F(InterruptionTest, ASignalLeavesTheEarlierGrainFileAsItWas) {
  const std::vector<std::string> pictures = Pictures(kPictures);
  const std::string grains = folder_ + "/grains.csv";
  {
    QFile earlier(QFile::decodeName(grains.c_str()));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run\r\n");
  }
  std::vector<std::string> arguments{"--grains", grains, "--jobs", "8"};
  arguments.insert(arguments.end(), pictures.begin(), pictures.end());
  ToolProcess tool(arguments);
  ASSERT_TRUE(tool.WaitForOutput(pictures[20] + ",", 30s)) << tool.Out() << tool.Err();
  // The rows still to come take far more than the pipe holds: the run cannot end first.
  ASSERT_GT(RowBytes() * static_cast<std::size_t>(kPictures - 21),
            std::size_t{2} * kOutputPipeBytes);
  tool.Signal(SIGTERM);
  const int status = tool.Wait(30s);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  ExpectCleanFolder();
  QFile earlier(QFile::decodeName(grains.c_str()));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), QByteArray("an earlier run\r\n"));
}

// A reader that goes away (`| head`) ends the tool as SIGPIPE does, with the same care.
TEST_F(InterruptionTest, AClosedPipeLeavesNoTemporaryFile) {
  const std::vector<std::string> pictures = Pictures(kPictures);
  std::vector<std::string> arguments{"--save-analysis", "--jobs", "8"};
  arguments.insert(arguments.end(), pictures.begin(), pictures.end());
  for (const int afterRow : {2, 30}) {
    SCOPED_TRACE(afterRow);
    ToolProcess tool(arguments);
    ASSERT_TRUE(tool.WaitForOutput(pictures[static_cast<std::size_t>(afterRow)] + ",", 30s));
    tool.CloseOutput();
    const int status = tool.Wait(30s);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGPIPE);
    ExpectCleanFolder();
  }
}

// /dev/full refuses every write with ENOSPC, as a full disk does: rows that never
// reached the output make a failed run, never exit 0.
TEST_F(InterruptionTest, AnOutputThatTakesNoRowFailsTheRun) {
  const std::vector<std::string> pictures = Pictures(3);
  for (const char* format : {"csv", "text"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> arguments{"--format", format};
    arguments.insert(arguments.end(), pictures.begin(), pictures.end());
    ToolProcess tool(arguments, {}, [] {
      const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      return full >= 0 && ::dup2(full, STDOUT_FILENO) == STDOUT_FILENO;
    });
    const int status = tool.Wait(30s);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1) << tool.Err();
    EXPECT_NE(tool.Err().find("cannot write the output: No space left on device"),
              std::string::npos)
        << tool.Err();
  }
}

// A large first picture keeps the first row back for a good while: the header must be
// out alone before it, so a run stopped then still has it.
TEST_F(InterruptionTest, TheHeaderIsOutBeforeTheFirstPictureIsRead) {
  const QString big = dir_.filePath(QStringLiteral("big.bmp"));
  ASSERT_TRUE(testing::WriteBmp(
      tessivar::testing::MakeSyntheticRice({.width = 4000, .height = 3000, .seed = 3}), big));
  ToolProcess tool({"--jobs", "1", QFile::encodeName(big).toStdString()});
  ASSERT_TRUE(tool.WaitForOutput(kHeader, 30s)) << tool.Err();
  EXPECT_EQ(tool.Out(), kHeader);
  tool.Signal(SIGTERM);
  const int status = tool.Wait(30s);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(tool.Out(), kHeader);
}

// The real limit: a user allowed four threads in all gets the main one, the signal
// watcher and two workers of the six asked for. Root becomes a user that has no other
// process; an ordinary user is limited alone in a user namespace of its own.
TEST_F(InterruptionTest, ThreadsTheSystemRefusesAreDoneWithout) {
  constexpr uid_t kLimitedUser = 64979;
  if (const std::string refused = tessivar::testing::WhyNoUserAlone(); !refused.empty()) {
    GTEST_SKIP() << refused;
  }
  const std::vector<std::string> pictures = Pictures(10);
  std::string why;
  const std::filesystem::path tool =
      tessivar::testing::ReachableCopy(TESSIVAR_MEASURE_EXE, folder_, why);
  ASSERT_FALSE(tool.empty()) << why;
  std::vector<std::string> arguments{"--jobs", "6"};
  arguments.insert(arguments.end(), pictures.begin(), pictures.end());
  ToolProcess limited(
      arguments, {},
      [] {
        const rlimit four{4, 4};
        return tessivar::testing::BecomeUserAlone(kLimitedUser) &&
               ::setrlimit(RLIMIT_NPROC, &four) == 0;
      },
      tool);
  const int status = limited.Wait(60s);
  ASSERT_TRUE(WIFEXITED(status)) << limited.Err();
  EXPECT_EQ(WEXITSTATUS(status), 0) << limited.Err();
  EXPECT_NE(limited.Err().find("of 6 threads could be started"), std::string::npos)
      << limited.Err();
  const InputResult expected = MeasureInput(QString::fromStdString(pictures[0]), {});
  ASSERT_TRUE(expected.count);
  const auto rows = Rows(limited.Out());
  ASSERT_EQ(rows.size(), pictures.size() + 1) << limited.Out();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_EQ(rows[i + 1].size(), kColumns);
    EXPECT_EQ(rows[i + 1][0], pictures[i]);
    EXPECT_EQ(rows[i + 1][2], std::to_string(expected.count->grainPixels));
  }
}

}  // namespace
}  // namespace tessivar::measure
