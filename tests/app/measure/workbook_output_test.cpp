// The batch tool's workbook (--xlsx) read back with openpyxl, Debian's /usr/bin/python3,
// and compared cell by cell with the run's CSVs, on pictures with Chinese names; its
// settings sheet in either language; and the rules of every other output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>

#include "interface_text/chinese_text.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/synthetic_rice.h"
#include "tests/support/workbook_reader.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;
using testing::Rows;
using testing::ToolProcess;

// Owner and group for the planted link below. It must differ from the user running the test;
// lchown takes the bare number and looks up no account.
constexpr uid_t kOtherUser = 64978;

// ToolProcess takes arguments and folders as bytes, so a QString path is encoded here as QFile
// encodes file names.
std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

using tessivar::testing::ExpectSheetHoldsCsv;
using tessivar::testing::ReadWorkbook;
using tessivar::testing::SheetNamed;

// Gives each test its own scratch folder. The tool runs inside it, so the relative names in the
// arguments and the paths built from dir_ mean the same files.
class WorkbookOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Picture(const QString& name, std::uint64_t seed) {
    const QString path = dir_.filePath(name);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns the
    // path.
    EXPECT_TRUE(testing::WriteBmp(
        tessivar::testing::MakeSyntheticRice({.width = 300, .height = 200, .seed = seed}), path));
    return path;
  }
  std::string Path(const QString& name) const { return Bytes(dir_.filePath(name)); }

  // A run of the tool in the scratch folder; its exit status.
  int Run(const std::vector<std::string>& arguments, ToolProcess** keep = nullptr) {
    // The process object of the run before is destroyed here, and with it the strings that
    // Tool().Out() and Tool().Err() refer to; copy them to keep them past the next Run.
    tool_ = std::make_unique<ToolProcess>(arguments, Bytes(dir_.path()));
    const int status = tool_->Wait(60s);
    if (keep) *keep = tool_.get();
    // The -1 that Wait gives for a killed tool does not count as a normal exit, so a timeout and
    // an end by a signal both come back as -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const ToolProcess& Tool() const { return *tool_; }

  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::string ReadBytes(const QString& name) const {
    QFile file(dir_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  // Declared before tool_ and so destroyed after it: the child is gone before its working folder
  // is removed.
  QTemporaryDir dir_;
  std::unique_ptr<ToolProcess> tool_;
};

TEST_F(WorkbookOutputTest, HoldsEveryCellOfBothCsvsOnPicturesWithChineseNames) {
  Picture(QStringLiteral("样品 一.bmp"), 3);
  // The comma in this name makes its CSV field need quotes, which a plain split at commas would
  // break.
  Picture(QStringLiteral("第2批,甲.bmp"), 4);
  // This run leaves the saved analysis that the next one takes as its input 第2批,甲.tvr.
  ASSERT_EQ(Run({"--save-analysis", "第2批,甲.bmp"}), 0) << Tool().Err();
  ASSERT_EQ(Run({"--lang", "zh", "--background", "5,5,5", "--xlsx", "结果.xlsx", "--grains",
                 "逐粒.csv", "样品 一.bmp", "第2批,甲.tvr", "不在.bmp"}),
            1)
      << Tool().Err();
  // A copy, held for the comparison with the samples sheet below.
  const std::string samples = Tool().Out();
  // The header and one record for each of the three inputs: the missing picture has its row too,
  // though it turns the exit status to 1.
  ASSERT_EQ(Rows(samples).size(), 4u);
  const QJsonArray sheets = ReadWorkbook(dir_.filePath(QStringLiteral("结果.xlsx")));
  ASSERT_EQ(sheets.size(), 3);
  EXPECT_EQ(sheets[0]["name"].toString(), QStringLiteral("samples"));
  EXPECT_EQ(sheets[1]["name"].toString(), QStringLiteral("grains"));
  EXPECT_EQ(sheets[2]["name"].toString(), QStringLiteral("settings"));
  {
    SCOPED_TRACE("samples");
    ExpectSheetHoldsCsv(SheetNamed(sheets, QStringLiteral("samples")), samples);
  }
  {
    SCOPED_TRACE("grains");
    ExpectSheetHoldsCsv(SheetNamed(sheets, QStringLiteral("grains")),
                        ReadBytes(QStringLiteral("逐粒.csv")));
  }
}

// The settings sheet: each column of both tables with its meaning, the picks and the
// factors of the run, the program; its words in the interface language.
TEST_F(WorkbookOutputTest, TheSettingsSheetSaysWhatEachColumnMeansInTheInterfaceLanguage) {
  Picture(QStringLiteral("a.bmp"), 5);
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(Run({"--lang", language, "--background", "5,5,5", "--chalk", "200,200,200",
                   "--speck-factor", "0.25", "--xlsx", "a.xlsx", "a.bmp"}),
              0)
        << Tool().Err();
    // The header of the CSV printed by the same run is the measure for the sheet, so the sample
    // column names are not repeated in this test.
    const auto header = Rows(Tool().Out())[0];
    const QJsonArray sheets = ReadWorkbook(dir_.filePath(QStringLiteral("a.xlsx")));
    QStringList meanings;
    QMap<QString, QString> values;
    std::vector<std::string> sampleColumns;
    for (const QJsonValue row : SheetNamed(sheets, QStringLiteral("settings"))["rows"].toArray()) {
      const QJsonArray cells = row.toArray();
      // A row may have fewer cells than are asked for; a cell that is absent or holds no string
      // reads as empty.
      const auto text = [&](int i) {
        return cells.size() > i ? cells[i]["s"].toString() : QString();
      };
      if (text(1) == QStringLiteral("samples")) sampleColumns.push_back(text(0).toStdString());
      // The second cell tells the kinds of row apart: a table's name there means column, table,
      // meaning; other rows with a first cell are taken as a label and its value.
      if (text(1) == QStringLiteral("samples") || text(1) == QStringLiteral("grains")) {
        EXPECT_FALSE(text(2).isEmpty()) << text(0).toStdString();
        meanings << text(2);
      } else if (!text(0).isEmpty()) {
        values[text(0)] = text(1);
      }
    }
    // Comparing the vectors checks the order of the columns as well as their names.
    EXPECT_EQ(sampleColumns, header);
    // One meaning for each sample column leaves 14 for the rows of the grains table.
    EXPECT_EQ(meanings.size(), static_cast<qsizetype>(header.size() + 14));
    const bool english = language == "en";
    for (const QString& meaning : meanings) {
      // Chinese must be absent from every meaning in English and present in every one in Chinese,
      // so a text left untranslated fails in one of the rounds.
      EXPECT_EQ(interface_text::HoldsChinese(meaning), !english) << meaning.toStdString();
    }
    // The labels follow the language while the values stay the same. A label that is not in the
    // map yields an empty string, so the comparison fails with a message.
    EXPECT_EQ(values[english ? QStringLiteral("Background") : QStringLiteral("背景颜色")],
              QStringLiteral("R,G,B 5, 5, 5"));
    EXPECT_EQ(values[english ? QStringLiteral("Chalk thresholds") : QStringLiteral("垩白阈值")],
              QStringLiteral("R,G,B 200, 200, 200"));
    EXPECT_EQ(values[english ? QStringLiteral("Speck factor") : QStringLiteral("碎屑系数")],
              QStringLiteral("0.25"));
    EXPECT_TRUE(values[english ? QStringLiteral("Program") : QStringLiteral("程序")].startsWith(
        QStringLiteral("Tessivar ")));
  }
}

TEST_F(WorkbookOutputTest, AWorkbookThatCannotBeWrittenStopsTheRunBeforeAnyInput) {
  Picture(QStringLiteral("a.bmp"), 6);
  EXPECT_EQ(Run({"--lang", "en", "--xlsx", "no/such/folder/a.xlsx", "a.bmp"}), 2);
  // Empty output, without even the CSV header, shows that the run stopped before it reported
  // a.bmp.
  EXPECT_EQ(Tool().Out(), "");
  EXPECT_NE(Tool().Err().find("--xlsx: cannot write \"no/such/folder/a.xlsx\""), std::string::npos)
      << Tool().Err();
}

// A replaced workbook keeps its mode; a link another user planted in its place is not
// followed, and the file it points to stays as it was.
TEST_F(WorkbookOutputTest, IsReplacedAsEveryOtherOutputIs) {
  Picture(QStringLiteral("a.bmp"), 7);
  ASSERT_EQ(Run({"--xlsx", "a.xlsx", "a.bmp"}), 0) << Tool().Err();
  // The mode is set by hand between two equal runs, so the check below can tell a kept mode from
  // that of a newly made file.
  ASSERT_EQ(::chmod(Path(QStringLiteral("a.xlsx")).c_str(), 0640), 0);
  ASSERT_EQ(Run({"--xlsx", "a.xlsx", "a.bmp"}), 0) << Tool().Err();
  struct stat info {};
  ASSERT_EQ(::stat(Path(QStringLiteral("a.xlsx")).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A visible temporary file left over from the replacement would make a third entry.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // a.bmp and a.xlsx
  {
    // The block ends the QFile, which closes it and puts its bytes on disk before the tool runs.
    QFile victim(dir_.filePath(QStringLiteral("victim.xlsx")));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("mine");
  }
  ASSERT_EQ(::symlink(Path(QStringLiteral("victim.xlsx")).c_str(),
                      Path(QStringLiteral("planted.xlsx")).c_str()),
            0);
  // lchown changes the owner of the link itself; chown would follow it to victim.xlsx. The checks
  // above have already run when the test is skipped here.
  if (::lchown(Path(QStringLiteral("planted.xlsx")).c_str(), kOtherUser, kOtherUser) != 0) {
    GTEST_SKIP() << "only root may give a link to another user";
  }
  EXPECT_EQ(Run({"--lang", "en", "--xlsx", "planted.xlsx", "a.bmp"}), 1);
  EXPECT_NE(Tool().Err().find("The workbook \"planted.xlsx\" was not written: the path goes "
                              "through a symbolic link owned by another user."),
            std::string::npos)
      << Tool().Err();
  EXPECT_EQ(ReadBytes(QStringLiteral("victim.xlsx")), "mine");
}

}  // namespace
}  // namespace tessivar::measure
