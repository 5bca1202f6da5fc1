// One picture measured with the other workers lent to it against the same picture on
// one thread: the same bytes in the CSV, the text output, the grain CSV and both
// annotations, for pictures whose grains cross every band of rows and strip, in the
// process (a row per band) and end to end (--jobs 8 against --jobs 1).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/measure/measure_input.h"
#include "app/measure/report.h"
#include "core/grains/grain_csv.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/split_bands.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;

class IdleCoresTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Synthetic rice pictures wide and tall enough for several bands of strips and rows.
  QStringList Pictures() {
    QStringList paths;
    const struct {
      std::int32_t width, height;
      std::uint64_t seed;
    } sizes[] = {{1300, 700, 3}, {2100, 330, 4}, {333, 1201, 5}};
    for (const auto& size : sizes) {
      const QString path = dir_.filePath(QStringLiteral("rice-%1.bmp").arg(size.seed));
      EXPECT_TRUE(
          testing::WriteBmp(tessivar::testing::MakeSyntheticRice(
                                {.width = size.width, .height = size.height, .seed = size.seed}),
                            path));
      paths << path;
    }
    return paths;
  }

  QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  QTemporaryDir dir_;
};

std::string GrainRows(const InputResult& result) {
  return result.grains ? core::grains::GrainCsvRows("input", result.grains->objects)
                       : std::string();
}

TEST_F(IdleCoresTest, ARowPerBandGivesTheSameRowsAsOneThread) {
  MeasureOptions options;
  options.picks.background = core::MakeColorWord(20, 20, 20);
  options.grains.keepObjects = true;
  for (const QString& picture : Pictures()) {
    SCOPED_TRACE(picture.toStdString());
    const InputResult alone = MeasureInput(picture, options);
    ASSERT_TRUE(alone.count) << alone.error.toStdString();
    tessivar::testing::EveryRowABand rows;
    std::vector<core::ColorWord> spare;
    const InputResult banded = MeasureInput(picture, options, &spare, nullptr, nullptr, &rows);
    EXPECT_GT(rows.runs, 0);
    EXPECT_EQ(CsvRow(banded), CsvRow(alone));
    EXPECT_EQ(TextLine(banded), TextLine(alone));
    EXPECT_EQ(GrainRows(banded), GrainRows(alone));
    EXPECT_FALSE(GrainRows(alone).empty());
  }
}

TEST_F(IdleCoresTest, SevenHelpersGiveTheSameBytesAsOneWorker) {
  const QStringList pictures = Pictures();
  std::vector<std::string> outputs;
  std::vector<QByteArray> files;
  for (const char* jobs : {"1", "8"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const QString out = dir_.filePath(QStringLiteral("out-%1").arg(jobs));
    ASSERT_TRUE(QDir().mkpath(out));
    for (const QString& picture : pictures) {
      // One picture a run, so the other workers have nothing but its bands to do.
      testing::ToolProcess tool({"--jobs", jobs, "--background", "20,20,20", "--format", "csv",
                                 "--grains", (out + "/grains.csv").toStdString(), "--annotate",
                                 out.toStdString(), picture.toStdString()});
      ASSERT_EQ(tool.Wait(60s), 0) << tool.Err();
      outputs.push_back(tool.Out());
      const QString name = QFileInfo(picture).fileName();
      for (const QString& file :
           {out + "/grains.csv", out + "/" + name + ".png", out + "/" + name + ".grains.png"}) {
        files.push_back(ReadAll(file));
      }
    }
  }
  const std::size_t half = outputs.size() / 2;
  for (std::size_t i = 0; i < half; ++i) EXPECT_EQ(outputs[i + half], outputs[i]) << i;
  const std::size_t fileHalf = files.size() / 2;
  for (std::size_t i = 0; i < fileHalf; ++i) {
    EXPECT_FALSE(files[i].isEmpty());
    EXPECT_TRUE(files[i + fileHalf] == files[i]) << "file " << i;
  }
}

}  // namespace
}  // namespace tessivar::measure
