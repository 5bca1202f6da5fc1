// Runs whose outputs would overwrite an input or one another are refused before anything is
// read or written: a picture turned into a CSV, two pictures racing for one analysis file,
// the grain CSV and the summary at one path. Files are compared, not spellings.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "file/analysis_file.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;
using testing::ToolProcess;

class OutputClashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const core::PictureCanvas canvas =
        tessivar::testing::MakeSyntheticRice({.width = 80, .height = 60, .seed = 3});
    for (const char* name : {"a.bmp", "a.png", "c.bmp"}) {
      ASSERT_TRUE(testing::WriteBmp(canvas, dir_.filePath(QString::fromLatin1(name))));
    }
    ASSERT_EQ(file::WriteAnalysisFile(Bytes("a.tvr"), {0, 0x00FFFFFFu, Bytes("c.bmp"), "x"}),
              file::WriteOutcome::kWritten);
    ASSERT_EQ(::symlink("c.bmp", Bytes("link.csv").c_str()), 0);
    QFile list(dir_.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("a.bmp\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
  }

  std::string Bytes(const char* name) const {
    return QFile::encodeName(dir_.filePath(QString::fromLatin1(name))).toStdString();
  }

  // Every file under the folder with its bytes, and every folder.
  std::map<QString, QByteArray> Contents() const {
    std::map<QString, QByteArray> contents;
    QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      contents[it.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "(folder)";
    }
    return contents;
  }

  QTemporaryDir dir_;
};

TEST_F(OutputClashTest, AnOutputThatIsAnInputOrAnotherOutputStopsTheRunBeforeAnything) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--save-analysis", "a.bmp", "a.png"},
       "--save-analysis: \"a.bmp\" and \"a.png\" would both write \"a.tvr\""},
      {{"--save-analysis", "a.bmp", "a.tvr"},
       "--save-analysis: \"a.bmp\" would write \"a.tvr\", which is the input \"a.tvr\""},
      {{"--grains", "c.bmp", "c.bmp"}, "--grains would write \"c.bmp\", which is the input"},
      // Other spellings of the same file: through a folder and back, and an own link.
      {{"--grains", "folder/../c.bmp", "c.bmp"}, "--grains would write \"folder/../c.bmp\""},
      {{"--grains", "link.csv", "c.bmp"}, "--grains would write \"link.csv\", which is the input"},
      {{"--grains", "g.csv", "--report-summary", "g.csv", "a.bmp"},
       "--grains and --report-summary would both write \"g.csv\""},
      {{"--annotate", ".", "a.bmp", "a.bmp.png"},
       "--annotate: \"a.bmp\" would write \"./a.bmp.png\", which is the input \"a.bmp.png\""},
      {{"--report", "out", "a.bmp", "folder/../a.bmp"},
       "--report: \"a.bmp\" and \"folder/../a.bmp\" would both write \"out/a.bmp.pdf\""},
      {{"--inputs-from", "list.txt", "--grains", "list.txt"},
       "--grains would write \"list.txt\", which is the list of --inputs-from"},
      // Found before the run, as an unwritable --grains is.
      {{"--report-summary", "folder", "a.bmp"}, "--report-summary: cannot write \"folder\""},
  };
  const std::map<QString, QByteArray> before = Contents();
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--lang", "en"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(::testing::PrintToString(arguments));
    ToolProcess tool(arguments, QFile::encodeName(dir_.path()).toStdString());
    const int status = tool.Wait(30s);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(tool.Out(), "");
    EXPECT_NE(tool.Err().find(c.message), std::string::npos) << tool.Err();
    EXPECT_EQ(Contents(), before);
  }
}

// Not every shared name is a clash: an analysis file that is no input is replaced as
// always, and an input listed twice is measured twice when it writes nothing of its own.
TEST_F(OutputClashTest, RunsWhoseOutputsAreTheirOwnAreMeasured) {
  const std::vector<std::string> runs[] = {
      {"--save-analysis", "--grains", "g.csv", "--report-summary", "s.pdf", "a.bmp", "c.bmp"},
      {"--grains", "g2.csv", "a.bmp", "a.bmp", "a.tvr"},
  };
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    ToolProcess tool(arguments, QFile::encodeName(dir_.path()).toStdString());
    const int status = tool.Wait(30s);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tool.Err();
  }
  for (const char* written : {"g.csv", "s.pdf", "c.tvr", "g2.csv"}) {
    EXPECT_TRUE(QFile::exists(dir_.filePath(QString::fromLatin1(written)))) << written;
  }
}

}  // namespace
}  // namespace tessivar::measure
