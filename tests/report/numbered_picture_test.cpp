// The report's numbered picture read back from the PDF: every object but the specks
// carries its grain table number beside it, on the first page where the picture is
// large enough there, else on a page of its own; the chalk histogram's cut, the
// signature line, and the English wording of the first page and the summary.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "annotation/grain_annotation.h"
#include "interface_text/interface_translation.h"
#include "report/report_pdf.h"
#include "report/summary_document.h"
#include "tests/report/pdf_tools.h"
#include "tests/support/report_fixture.h"

namespace tessivar::report {
namespace {

using testing::PdfText;
using testing::PdfWord;
using testing::PdfWordsOfPage;
using testing::Squeezed;

void Fill(core::PictureCanvas& canvas, int left, int top, int width, int height,
          core::ColorWord colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) canvas.Set(x, y, colour);
  }
}

// A grid of grains of `width` x `height` (every third with a chalky core), a speck
// between the first two and an object on the right border.
struct Sample {
  core::PictureCanvas picture;
  core::GrainAnalysis analysis;
  QImage outlined;
};

Sample GridSample(int pictureWidth, int pictureHeight, int columns, int rows, int width,
                  int height) {
  Sample sample{*core::PictureCanvas::Create(pictureWidth, pictureHeight, 0), {}, {}};
  const core::ColorWord grey = core::MakeColorWord(128, 128, 128);
  const int stepX = pictureWidth / columns;
  const int stepY = pictureHeight / rows;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int left = c * stepX + stepX / 4;
      const int top = r * stepY + stepY / 3;
      Fill(sample.picture, left, top, width, height, grey);
      if ((r * columns + c) % 3 == 0) {
        Fill(sample.picture, left + width / 3, top + height / 3, width / 3, height / 3,
             core::MakeColorWord(240, 240, 240));
      }
    }
  }
  Fill(sample.picture, stepX / 4 + width + 4, stepY / 3, 2, 2, grey);
  Fill(sample.picture, pictureWidth - width / 2, stepY / 8, width / 2, height, grey);
  sample.analysis = *core::AnalyzeGrains(
      {sample.picture.Pixels(), sample.picture.Width(), sample.picture.Height()},
      core::SplitBackground(0), core::kTolerance,
      core::SplitChalk(core::MakeColorWord(200, 200, 200)));
  sample.outlined = annotation::OutlinedPicture(sample.picture, sample.analysis,
                                                annotation::SizesFor(sample.analysis).ring);
  return sample;
}

ReportContent ContentOf(const Sample& sample) {
  ReportContent content = tessivar::testing::HandMadeContent(
      QImage(), QStringLiteral("米粒共： 1 单位"), &sample.analysis);
  content.outlined = sample.outlined;
  content.pictureSize = QSize(sample.analysis.width, sample.analysis.height);
  return content;
}

class NumberedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QString Render(const ReportContent& content, const QString& name) {
    const std::optional<QByteArray> pdf = ReportPdf(content, Paper::kA4);
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(pdf && testing::WritePdf(*pdf, path));
    testing::PdfPagesToPng(path, QStringLiteral(TESSIVAR_SCREENSHOTS "/report-") + name, 100);
    return path;
  }
  QTemporaryDir folder;
};

// The words between the first word `after` and the first word `before` begins with.
QList<PdfWord> Between(const QList<PdfWord>& words, const QString& after, const QString& before) {
  double top = 0;
  double bottom = 1e9;
  for (const PdfWord& word : words) {
    if (top == 0 && word.text.startsWith(after)) top = word.Box().bottom();
    if (word.text.startsWith(before)) bottom = std::min(bottom, word.Box().top());
  }
  QList<PdfWord> found;
  for (const PdfWord& word : words) {
    if (word.Box().top() > top && word.Box().bottom() < bottom) found.push_back(word);
  }
  return found;
}

// Every numbered object's number is there once, and each stands right of its object
// (left of the one at the right border) and on its height, by one scale from the
// picture to the page that holds for all of them.
void ExpectNumbersBesideTheirObjects(const QList<PdfWord>& words,
                                     const core::GrainAnalysis& analysis) {
  std::map<QString, const PdfWord*> byText;
  for (const PdfWord& word : words) byText[word.text] = &word;
  struct Pair {
    core::GrainObject object;
    PdfWord word;
  };
  std::vector<Pair> pairs;
  std::vector<Pair> inside;  // the pairs of objects off the right border
  for (const core::GrainObject& object : analysis.objects) {
    const QString number = annotation::NumberText(object);
    const QString plain = QString::number(object.number);
    if (number.isEmpty()) {
      EXPECT_FALSE(byText.contains(plain)) << "a speck numbered " << object.number;
      continue;
    }
    const auto found = byText.find(number);
    ASSERT_NE(found, byText.end()) << "no number " << number.toStdString();
    pairs.push_back({object, *found->second});
    if (object.box.right != analysis.width) inside.push_back(pairs.back());
  }
  ASSERT_GE(inside.size(), 2u);
  // The scale and offsets from the first and the last object, then every number checked.
  const auto middle = [](const core::ObjectBox& box) { return (box.top + box.bottom) / 2.0; };
  const Pair& first = inside.front();
  const Pair& last = inside.back();
  const double scale = (last.word.Box().center().y() - first.word.Box().center().y()) /
                       (middle(last.object.box) - middle(first.object.box));
  ASSERT_GT(scale, 0);
  const double offsetX = first.word.Box().left() - scale * first.object.box.right;
  const double offsetY = first.word.Box().center().y() - scale * middle(first.object.box);
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.word.text.toStdString());
    const core::ObjectBox& box = pair.object.box;
    EXPECT_NEAR(pair.word.Box().center().y(), offsetY + scale * middle(box), 2.0);
    if (box.right == analysis.width) {
      EXPECT_LT(pair.word.Box().right(), offsetX + scale * box.left + 2.0);
    } else {
      EXPECT_NEAR(pair.word.Box().left(), offsetX + scale * box.right, 2.0);
    }
  }
}

TEST_F(NumberedPictureTest, ASmallPictureIsNumberedOnTheFirstPage) {
  const Sample sample = GridSample(800, 500, 4, 3, 60, 24);
  const QString path = Render(ContentOf(sample), QStringLiteral("numbered-first-page"));
  EXPECT_EQ(testing::ReadPdfInfo(path).pages, 2);
  const QList<PdfWord> picture =
      Between(PdfWordsOfPage(path, 1), QStringLiteral("背景颜色"), QStringLiteral("统计结果"));
  ExpectNumbersBesideTheirObjects(picture, sample.analysis);
  const QString text = Squeezed(PdfText(path));
  EXPECT_FALSE(text.contains(QStringLiteral("编号图")));
  for (const char* key : {"垩白粒", "无垩白粒", "未计", "检验员签字：", "日期：", "垩白粒≥1%"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
  }
}

TEST_F(NumberedPictureTest, ALargePictureGetsAPageOfItsOwnForItsNumbers) {
  const Sample sample = GridSample(3000, 2000, 12, 8, 40, 16);
  ReportContent content = ContentOf(sample);
  content.chalkyShare = 0.05;
  const QString path = Render(content, QStringLiteral("numbered-picture-page"));
  // The first page, the numbered picture, and the table of 98 objects over two pages.
  EXPECT_EQ(testing::ReadPdfInfo(path).pages, 4);
  const QList<PdfWord> first = PdfWordsOfPage(path, 1);
  for (const PdfWord& word : Between(first, QStringLiteral("背景颜色"), QStringLiteral("各对象"))) {
    bool number = false;
    word.text.toInt(&number);
    EXPECT_FALSE(number) << "a number on the first page's picture: " << word.text.toStdString();
  }
  const QString text = Squeezed(PdfText(path));
  EXPECT_TRUE(text.contains(QStringLiteral("各对象的编号见编号图（第2页）")));
  EXPECT_TRUE(text.contains(QStringLiteral("编号图·") + QFileInfo(content.pictureName).fileName()));
  EXPECT_TRUE(text.contains(QStringLiteral("垩白粒≥5%")));
  ExpectNumbersBesideTheirObjects(
      Between(PdfWordsOfPage(path, 2), QStringLiteral("编号图"), QStringLiteral("垩白粒")),
      sample.analysis);
}

TEST_F(NumberedPictureTest, TheEnglishFirstPageAndSummaryReadPlainly) {
  const interface_text::InterfaceTranslation english(interface_text::Language::kEnglish);
  const Sample sample = GridSample(800, 500, 4, 3, 60, 24);
  const QString text = Squeezed(PdfText(Render(ContentOf(sample), QStringLiteral("english"))));
  for (const char* words : {"Reported:", "Leftout", "1attheedge,1toosmall,0touching",
                            "Operator'ssignature:", "Date:", "Chalky≥1%"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
  }
  SummaryContent summary;
  summary.programName = QStringLiteral("Tessivar");
  summary.programVersion = QStringLiteral("1.0.0");
  summary.rows = {{QStringLiteral("a.bmp"), QStringLiteral("1"), QStringLiteral("1"),
                   QStringLiteral("1.000"), sample.analysis.sample, QString()}};
  const QString path = folder.filePath(QStringLiteral("summary.pdf"));
  ASSERT_TRUE(testing::WritePdf(*SummaryPdf(summary, Paper::kA4), path));
  const QString table = PdfText(path);
  // The column names whole, over two or three lines, never cut.
  EXPECT_FALSE(table.contains(QChar(0x2026))) << table.toStdString();
  for (const char* name :
       {"Grain", "Chalk", "pixels", "Chalky", "grain rate", "Area chalk", "degree", "length/"}) {
    EXPECT_TRUE(table.contains(QString::fromUtf8(name))) << name << "\n" << table.toStdString();
  }
}

}  // namespace
}  // namespace tessivar::report
