// One input at a time, in process: pictures and analysis files measured as the core
// measures them, and the files --save-analysis and --annotate leave behind.
#include "app/measure/measure_input.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/result_line.h"
#include "file/analysis_file.h"
#include "interface_text/code_page.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/counted_picture.h"
#include "tests/support/synthetic_rice.h"
#include "ui/texts.h"

namespace tessivar::measure {
namespace {

using core::MakeColorWord;
using core::PictureCanvas;

std::filesystem::path Native(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

class MeasureInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // A synthetic picture written as BMP under `name`; returns its path.
  QString Picture(const QString& name, std::uint64_t seed) {
    picture_ = tessivar::testing::MakeSyntheticRice({.width = 240, .height = 180, .seed = seed});
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(testing::WriteBmp(picture_, path));
    return path;
  }

  QTemporaryDir dir_;
  PictureCanvas picture_;
};

TEST_F(MeasureInputTest, PictureIsMeasuredAsTheCoreMeasuresIt) {
  const Picks picks{MakeColorWord(15, 15, 15), MakeColorWord(200, 200, 200)};
  const QString path = Picture(QStringLiteral("sample.bmp"), 5);
  PictureCanvas canvas = picture_;
  const Measurement want = MeasurePicture(canvas, picks);
  ASSERT_TRUE(want.count);
  const InputResult got = MeasureInput(path, {.picks = picks});
  EXPECT_TRUE(got.error.isEmpty()) << got.error.toStdString();
  EXPECT_EQ(got.count, want.count);
  EXPECT_EQ(got.resultLine, core::ResultLine(*want.count));
  EXPECT_EQ(got.picture, path);
}

TEST_F(MeasureInputTest, ASpareBufferFromEarlierPicturesChangesNoResult) {
  // One worker's buffer goes from a large picture to a smaller one and back, as in a
  // batch; each result must be what the input gives on its own.
  const QString large = Picture(QStringLiteral("large.bmp"), 11);
  const InputResult largeAlone = MeasureInput(large, {});
  picture_ = tessivar::testing::MakeSyntheticRice({.width = 97, .height = 131, .seed = 12});
  const QString small = dir_.filePath(QStringLiteral("small.bmp"));
  ASSERT_TRUE(testing::WriteBmp(picture_, small));
  const InputResult smallAlone = MeasureInput(small, {});
  ASSERT_TRUE(largeAlone.count && smallAlone.count);

  std::vector<core::ColorWord> spare;
  for (const QString& input : {large, small, large, small}) {
    SCOPED_TRACE(input.toStdString());
    const InputResult got = MeasureInput(input, {}, &spare);
    const InputResult& alone = input == large ? largeAlone : smallAlone;
    EXPECT_EQ(got.count, alone.count);
    EXPECT_EQ(got.resultLine, alone.resultLine);
    EXPECT_GE(spare.size(), 97u * 131u) << "the canvas's buffer is handed back";
  }
}

TEST_F(MeasureInputTest, SavedAnalysisReadsBackAndRemeasures) {
  const Picks picks{MakeColorWord(20, 21, 22), MakeColorWord(190, 195, 200)};
  const QString path = Picture(QStringLiteral("样品,\"1\".BMP"), 8);
  const InputResult measured = MeasureInput(path, {.picks = picks, .saveAnalysis = true});
  ASSERT_TRUE(measured.error.isEmpty()) << measured.error.toStdString();

  const QString saved = dir_.filePath(QStringLiteral("样品,\"1\".tvr"));
  const std::optional<file::AnalysisRecord> record = file::ReadAnalysisFile(Native(saved));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->backgroundWord, *picks.background);
  EXPECT_EQ(record->chalkWord, *picks.chalk);
  EXPECT_EQ(record->picturePath,
            interface_text::PathToFileBytes(QFileInfo(path).absoluteFilePath()));
  EXPECT_EQ(record->resultLine, measured.resultLine);
  EXPECT_EQ(record->resultLine, core::ResultLine(*measured.count));

  // Open file redraws both outlines from a fresh picture with the stored words.
  PictureCanvas canvas = picture_;
  const Measurement want = MeasureAnalysisRecord(canvas, *picks.background, *picks.chalk);
  const InputResult remeasured = MeasureInput(saved, {});
  EXPECT_TRUE(remeasured.error.isEmpty()) << remeasured.error.toStdString();
  EXPECT_EQ(remeasured.count, want.count);
  EXPECT_EQ(remeasured.picture, QFileInfo(path).absoluteFilePath());
}

TEST_F(MeasureInputTest, AnalysisFileNamesInAnyCase) {
  for (const char* name : {"a.tvr", "a.TVR", "dir.bmp/a.Tvr"})
    EXPECT_TRUE(IsAnalysisFileName(name));
  for (const char* name : {"a.bmp", "a.tvr.bmp", "tvr", "a.tv"})
    EXPECT_FALSE(IsAnalysisFileName(name));
}

TEST_F(MeasureInputTest, AnnotationShowsTheCanvasAtTheCount) {
  const QString path = Picture(QStringLiteral("grains.bmp"), 12);
  const QString annotations = dir_.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(annotations));
  const InputResult got = MeasureInput(path, {.annotateDir = annotations});
  ASSERT_TRUE(got.error.isEmpty()) << got.error.toStdString();
  PictureCanvas canvas = picture_;
  static_cast<void>(MeasurePicture(canvas, {}));
  EXPECT_TRUE(testing::SamePixels(canvas, QImage(annotations + "/grains.bmp.png")));
  // The outlines are in it: the annotation is not the plain picture.
  EXPECT_FALSE(testing::SamePixels(picture_, QImage(annotations + "/grains.bmp.png")));
  EXPECT_EQ(QDir(annotations).entryList(QDir::Files),
            (QStringList{"grains.bmp.grains.png", "grains.bmp.png"}));
}

TEST_F(MeasureInputTest, FailuresGiveTheReasonAndWriteNoAnalysisFile) {
  const QString black = dir_.filePath(QStringLiteral("black.bmp"));
  ASSERT_TRUE(testing::WriteBmp(*PictureCanvas::Create(40, 30, 0), black));
  const InputResult noGrain = MeasureInput(black, {.saveAnalysis = true});
  EXPECT_EQ(noGrain.error, interface_text::FromGbk(ui::texts::kMsgNoGrain));
  EXPECT_FALSE(noGrain.count);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("black.tvr"))));

  const QString missing = dir_.filePath(QStringLiteral("missing.tvr"));
  const InputResult noFile = MeasureInput(missing, {});
  EXPECT_TRUE(noFile.error.contains(missing)) << noFile.error.toStdString();
  EXPECT_TRUE(noFile.error.contains(QStringLiteral("错误！不能打开文件")));

  // An analysis file whose picture has gone names the picture.
  const QString gone = dir_.filePath(QStringLiteral("gone.bmp"));
  const file::AnalysisRecord record{0, 0x00FFFFFFu, interface_text::PathToFileBytes(gone), "x"};
  const QString orphan = dir_.filePath(QStringLiteral("orphan.tvr"));
  ASSERT_EQ(file::WriteAnalysisFile(Native(orphan), record), file::WriteOutcome::kWritten);
  const InputResult noPicture = MeasureInput(orphan, {});
  EXPECT_TRUE(noPicture.error.contains(gone)) << noPicture.error.toStdString();
  EXPECT_EQ(noPicture.picture, gone);
}

// The outputs written after a failed count (the annotation, the report) keep its reason:
// an output that was written is no success of the input.
TEST_F(MeasureInputTest, AFailedCountKeepsItsReasonBesideTheOutputsWrittenAfterIt) {
  const QString black = dir_.filePath(QStringLiteral("black.bmp"));
  ASSERT_TRUE(testing::WriteBmp(*PictureCanvas::Create(40, 30, 0), black));
  const QString out = dir_.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  struct Case {
    const char* name;
    MeasureOptions options;
    QStringList written;
  };
  const Case cases[] = {
      {"--annotate", {.annotateDir = out}, {"black.bmp.grains.png", "black.bmp.png"}},
      {"--report", {.reportDir = out}, {"black.bmp.pdf"}},
      {"all three",
       {.saveAnalysis = true, .annotateDir = out, .reportDir = out},
       {"black.bmp.grains.png", "black.bmp.pdf", "black.bmp.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& name : QDir(out).entryList(QDir::Files)) QDir(out).remove(name);
    const InputResult got = MeasureInput(black, c.options);
    EXPECT_EQ(got.error, QStringLiteral("警告！背景颜色设置错误，请重新选择背景颜色！"))
        << got.error.toStdString();
    EXPECT_FALSE(got.count);
    EXPECT_EQ(QDir(out).entryList(QDir::Files), c.written);
  }
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("black.tvr"))));
}

// The measurement stands; only the analysis file is missing, and the reason says so.
TEST_F(MeasureInputTest, AnalysisFileThatCannotBeWrittenFailsTheInputButKeepsTheCounts) {
  const QString path = Picture(QStringLiteral("blocked.bmp"), 2);
  // A folder where the analysis file should go cannot be replaced by a file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("blocked.tvr")));
  const InputResult got = MeasureInput(path, {.saveAnalysis = true});
  EXPECT_TRUE(got.error.contains(QStringLiteral("blocked.tvr"))) << got.error.toStdString();
  const InputResult plain = MeasureInput(path, {});
  ASSERT_TRUE(plain.count);
  ASSERT_TRUE(got.count);
  EXPECT_EQ(got.count->grainPixels, plain.count->grainPixels);
  EXPECT_EQ(got.count->chalkPixels, plain.count->chalkPixels);
}

TEST_F(MeasureInputTest, APictureAndItsAnalysisFileGiveTheCountsWorkedOutByHand) {
  // tests/support/counted_picture.h: background (0, 0, 90) leaves the 96 pixels of the
  // grain block; chalk (250, 200, 150) takes its 6 chalk and 2 white pixels.
  const QString path = dir_.filePath(QStringLiteral("counted.bmp"));
  ASSERT_TRUE(testing::WriteBmp(tessivar::testing::CountedPicture(), path));
  const Picks picks{tessivar::testing::kCountedBackground, tessivar::testing::kCountedChalk};
  const QString line = QStringLiteral("米粒共： 96 单位,垩白共： 8 单位,垩白度为： 8.333%！");
  const InputResult measured = MeasureInput(path, {.picks = picks, .saveAnalysis = true});
  ASSERT_TRUE(measured.error.isEmpty()) << measured.error.toStdString();
  EXPECT_EQ(measured.count, (core::ChalkCount{96, 8}));
  EXPECT_EQ(interface_text::FromGbk(measured.resultLine), line);

  // Open file takes both words from the file and draws both outlines afresh.
  const InputResult remeasured = MeasureInput(dir_.filePath(QStringLiteral("counted.tvr")), {});
  ASSERT_TRUE(remeasured.error.isEmpty()) << remeasured.error.toStdString();
  EXPECT_EQ(remeasured.count, (core::ChalkCount{96, 8}));
  EXPECT_EQ(interface_text::FromGbk(remeasured.resultLine), line);
}

}  // namespace
}  // namespace tessivar::measure
