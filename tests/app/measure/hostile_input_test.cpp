// tessivar-measure on hostile inputs: a FIFO as a picture and as the picture an analysis
// file names, a run-length size bomb and a disk that fails partway through a picture
// each fail their row with a reason naming the file while the run goes on to the end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "app/measure/measure_input.h"
#include "app/measure/sample_text.h"
#include "core/result_line.h"
#include "file/analysis_file.h"
#include "interface_text/code_page.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

TEST(HostileInputs, SpecialFilesAndSizeBombsFailTheirRowsAndTheRunEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fifo = dir.filePath("fifo.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString record = dir.filePath("names-fifo.tvr");
  ASSERT_EQ(file::WriteAnalysisFile(QFile::encodeName(record).toStdString(),
                                    {0, 0x00FFFFFF, interface_text::PathToFileBytes(fifo), ""}),
            file::WriteOutcome::kWritten);
  // 64 bytes declaring 16384 x 16384 RLE8 pixels: file and info header, two palette
  // entries, then the end-of-bitmap code.
  QByteArray bomb("BM\x40\0\0\0\0\0\0\0\x3E\0\0\0\x28\0\0\0\0\x40\0\0\0\x40\0\0\1\0\x08\0\1\0\0\0",
                  34);
  bomb.append(QByteArray(20, '\0')).append(QByteArray(8, '\x7F')).append("\0\1", 2);
  ASSERT_EQ(bomb.size(), 64);
  const QString bombPath = dir.filePath("bomb.bmp");
  {
    QFile out(bombPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bomb), 64);
  }
  const QString good = dir.filePath("good.bmp");
  ASSERT_TRUE(testing::WriteBmp(
      tessivar::testing::MakeSyntheticRice({.width = 120, .height = 90, .seed = 5}), good));

  QProcess process;
  process.start(QStringLiteral(TESSIVAR_MEASURE_EXE),
                {"--lang", "en", "--format", "text", "--jobs", "2", fifo, record, bombPath, good});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 1);
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
  // The good picture's two lines, and the empty rest.
  ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
  const std::pair<QString, QString> failures[] = {
      {fifo, "it is not a regular file"},
      {record, "it is not a regular file"},
      {bombPath, "cannot hold the 16384 x 16384 pixels"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    EXPECT_TRUE(lines[i].startsWith(failures[i].first + "\t"));
    EXPECT_TRUE(lines[i].contains(fifo) || i == 2);
    EXPECT_TRUE(lines[i].contains(failures[i].second));
  }
  EXPECT_TRUE(lines[3].startsWith(good + QStringLiteral("\tGrain: "))) << lines[3].toStdString();
  EXPECT_TRUE(lines[4].startsWith(good + QStringLiteral("\tGrains: "))) << lines[4].toStdString();
}

TEST(HostileInputs, AReadErrorPartwayFailsThePictureAndTheNextIsMeasuredRight) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 2.4 MB of pixels, so the fault falls well inside them, after the first read-ahead.
  const QString faulty = dir.filePath("faulty.bmp");
  ASSERT_TRUE(testing::WriteBmp(
      tessivar::testing::MakeSyntheticRice({.width = 1000, .height = 800, .seed = 7}), faulty));
  const QString good = dir.filePath("good.bmp");
  ASSERT_TRUE(testing::WriteBmp(
      tessivar::testing::MakeSyntheticRice({.width = 300, .height = 200, .seed = 8}), good));
  const InputResult alone = MeasureInput(good, {});
  ASSERT_TRUE(alone.count);

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", TESSIVAR_READ_FAULT_SHIM);
  environment.insert("TESSIVAR_FAULT_NAME", "/faulty.bmp");
  environment.insert("TESSIVAR_FAULT_AFTER", "1500000");
  process.setProcessEnvironment(environment);
  // One worker: the good picture is decoded into the buffer the faulty one left.
  process.start(QStringLiteral(TESSIVAR_MEASURE_EXE),
                {"--lang", "en", "--format", "text", "--jobs", "1", faulty, good});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 1);
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
  ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
  EXPECT_EQ(lines[0],
            faulty + QStringLiteral("\tCannot load the picture \"") + faulty +
                QStringLiteral("\": reading it failed at byte 1500000 (Input/output error)."));
  // The result line of the picture measured alone, in English words.
  EXPECT_EQ(lines[1],
            good + QStringLiteral("\tGrain: %1 units, chalk: %2 units, chalk degree: %3%!")
                       .arg(alone.count->grainPixels)
                       .arg(alone.count->chalkPixels)
                       .arg(QString::fromStdString(
                           core::FormatFixed3(core::ChalkDegree(*alone.count), 5))));
  ASSERT_TRUE(alone.grains);
  EXPECT_TRUE(lines[2].startsWith(good + QStringLiteral("\tGrains: %1, chalky grains: %2, ")
                                             .arg(alone.grains->sample.grains)
                                             .arg(alone.grains->sample.chalkyGrains)))
      << lines[2].toStdString();
}

}  // namespace
}  // namespace tessivar::measure
