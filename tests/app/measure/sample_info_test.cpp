// The sample details in the batch tool end to end: --sample-info's trailing CSV columns
// (and a run without it byte for byte as before), its refusals, the details kept beside
// the analysis files --save-analysis writes and read back with them, the report's header
// and the workbook.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/report/pdf_tools.h"
#include "tests/support/synthetic_rice.h"
#include "tests/support/workbook_reader.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;
using testing::Rows;
using testing::ToolProcess;

constexpr std::size_t kPresentColumns = 6 + 18;

class SampleInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const auto& [name, seed] : {std::pair{"样品 一.bmp", 3}, {"b.bmp", 4}, {"c.bmp", 5}}) {
      ASSERT_TRUE(testing::WriteBmp(
          tessivar::testing::MakeSyntheticRice(
              {.width = 240, .height = 160, .seed = static_cast<std::uint64_t>(seed)}),
          dir_.filePath(QString::fromUtf8(name))));
    }
    Write("info.csv",
          "input,sample_id,variety,lot,operator,notes\r\n"
          "样品 一.bmp,S-1,南粳 9108,A3,张三,\"两行\n备注\"\r\n"
          "/elsewhere/b.bmp,not,this,one,,\r\n"
          "b.bmp,S-2,,,李四,\r\n");
  }
  void Write(const char* name, const std::string& bytes) {
    QFile file(dir_.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(const char* name) const {
    QFile file(dir_.filePath(QString::fromUtf8(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
  // A run in the scratch folder: its exit status; Out() and Err() hold what it wrote.
  int Run(const std::vector<std::string>& arguments) {
    tool_ = std::make_unique<ToolProcess>(arguments, QFile::encodeName(dir_.path()).toStdString());
    const int status = tool_->Wait(60s);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& Out() const { return tool_->Out(); }
  const std::string& Err() const { return tool_->Err(); }

  QTemporaryDir dir_;
  std::unique_ptr<ToolProcess> tool_;
};

TEST_F(SampleInfoTest, GivesTrailingColumnsAndARunWithoutItTheBytesOfBefore) {
  const std::vector<std::string> inputs = {"样品 一.bmp", "b.bmp", "c.bmp"};
  ASSERT_EQ(Run(inputs), 0) << Err();
  const std::string plain = Out();
  std::vector<std::string> given = {"--sample-info", "info.csv"};
  given.insert(given.end(), inputs.begin(), inputs.end());
  ASSERT_EQ(Run(given), 0) << Err();
  const auto rows = Rows(Out());
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> details(rows[0].end() - 5, rows[0].end());
  EXPECT_EQ(details,
            (std::vector<std::string>{"sample_id", "variety", "lot", "operator", "notes"}));
  // By the input as given, and by file name; an input without a row has empty details.
  EXPECT_EQ(std::vector<std::string>(rows[1].end() - 5, rows[1].end()),
            (std::vector<std::string>{"S-1", "南粳 9108", "A3", "张三", "两行\n备注"}));
  EXPECT_EQ(std::vector<std::string>(rows[2].end() - 5, rows[2].end()),
            (std::vector<std::string>{"S-2", "", "", "李四", ""}));
  EXPECT_EQ(std::vector<std::string>(rows[3].end() - 5, rows[3].end()),
            std::vector<std::string>(5));
  // Without the details' columns the run with them is the run without, byte for byte.
  const auto plainRows = Rows(plain);
  ASSERT_EQ(plainRows.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), kPresentColumns + 5);
    EXPECT_EQ(std::vector<std::string>(rows[r].begin(), rows[r].end() - 5), plainRows[r]);
  }
  EXPECT_EQ(plain.substr(0, plain.find("\r\n")),
            "input,picture,grain_pixels,chalk_pixels,chalk_degree,error,grains,chalky_grains,"
            "chalky_grain_rate,chalk_size,chalkiness_degree,area_chalkiness,mean_length,"
            "mean_width,mean_length_width_ratio,mean_length_mm,mean_width_mm,dpi,edge_objects,"
            "specks,clusters,cluster_grains,reference_area,split_grains");
}

TEST_F(SampleInfoTest, ADamagedFileStopsTheRunBeforeAnyInputWithItsReason) {
  Write("gbk.csv", "input,lot\n\xD1\xF9.bmp,1\n");
  const struct {
    const char* file;
    std::string reason;
  } cases[] = {
      {"gbk.csv", "it is not UTF-8 (byte 10); save it as \"CSV UTF-8\""},
      {"none.csv", "it does not exist"},
      {"/dev/zero", "it is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Run({"--lang", "en", "--sample-info", c.file, "b.bmp"}), 2);
    EXPECT_EQ(Out(), "");
    EXPECT_NE(Err().find("--sample-info: cannot read \"" + std::string(c.file) + "\": " + c.reason),
              std::string::npos)
        << Err();
  }
}

// --save-analysis keeps them beside each analysis file; measured again, the analysis
// file brings them back into the columns, the report and the workbook.
TEST_F(SampleInfoTest, AreKeptBesideTheAnalysisFilesAndComeBackWithThem) {
  ASSERT_EQ(Run({"--sample-info", "info.csv", "--save-analysis", "样品 一.bmp", "c.bmp"}), 0)
      << Err();
  EXPECT_NE(Read("样品 一.sample.json").find("\"notes\": \"两行\\n备注\""), std::string::npos);
  // No details, no file.
  EXPECT_FALSE(QFile::exists(dir_.filePath("c.sample.json")));
  Write("empty.csv", "input\r\n");
  ASSERT_EQ(Run({"--lang", "zh", "--sample-info", "empty.csv", "--report", "reports", "--xlsx",
                 "a.xlsx", "样品 一.tvr"}),
            0)
      << Err();
  const auto rows = Rows(Out());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][kPresentColumns], "S-1");
  EXPECT_EQ(rows[1][kPresentColumns + 3], "张三");
  const QString header =
      report::testing::Squeezed(report::testing::PdfText(dir_.filePath("reports/样品 一.tvr.pdf")));
  EXPECT_TRUE(header.contains(QStringLiteral("样品编号：S-1"))) << header.toStdString();
  EXPECT_TRUE(header.contains(QStringLiteral("品种：南粳9108")));
  EXPECT_TRUE(header.contains(QStringLiteral("检验员：张三")));
  EXPECT_TRUE(header.contains(QStringLiteral("备注：两行备注")));
  const QJsonArray sheets = tessivar::testing::ReadWorkbook(dir_.filePath("a.xlsx"));
  tessivar::testing::ExpectSheetHoldsCsv(tessivar::testing::SheetNamed(sheets, "samples"), Out());
}

TEST_F(SampleInfoTest, ADamagedFileOfDetailsBesideAnAnalysisFileFailsItsRowButKeepsItsCounts) {
  ASSERT_EQ(Run({"--save-analysis", "c.bmp"}), 0) << Err();
  Write("c.sample.json", "{\"lot\": 7}");
  EXPECT_EQ(Run({"--lang", "en", "c.tvr"}), 1);
  const auto rows = Rows(Out());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[1][2].empty());
  EXPECT_EQ(rows[1][5],
            "The sample details file \"c.sample.json\" is damaged: the value of "
            "\"lot\" is not a text at byte 8.");
}

}  // namespace
}  // namespace tessivar::measure
