// The batch tool's grain analysis end to end: the sample columns, the grain CSV, the
// options, the resolution, the list of inputs, the grain annotation, and the sample
// photograph.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/measure/picture_files.h"

namespace tessivar::measure {
namespace {

using core::MakeColorWord;
using core::PictureCanvas;

constexpr core::ColorWord kGrey = 0x00808080u;   // grain under the default settings
constexpr core::ColorWord kChalk = 0x00F0F0F0u;  // chalk: over the thresholds of 159

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolRun RunTool(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.start(QStringLiteral(TESSIVAR_MEASURE_EXE), arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

void Fill(PictureCanvas& canvas, int left, int top, int width, int height, core::ColorWord color) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) canvas.Set(x, y, color);
  }
}

// Six objects on black, numbered by their first pixels: three 10 x 10 grains (the first
// with 5 chalk pixels), an edge object of 3 x 20 on the right border, two grains touching
// (20 x 10, a cluster of two) and a speck of 2 x 2. The reference area is 100, the lower
// middle of 100 100 100 200.
PictureCanvas SixObjects() {
  PictureCanvas canvas = *PictureCanvas::Create(80, 50, 0);
  Fill(canvas, 5, 5, 10, 10, kGrey);
  Fill(canvas, 5, 5, 5, 1, kChalk);
  Fill(canvas, 20, 5, 10, 10, kGrey);
  Fill(canvas, 35, 5, 10, 10, kGrey);
  Fill(canvas, 77, 10, 3, 20, kGrey);
  Fill(canvas, 5, 25, 20, 10, kGrey);
  Fill(canvas, 40, 30, 2, 2, kGrey);
  return canvas;
}

// The sample fields of SixObjects at 254 dpi (10 pixels a mm): 3 grains, 1 chalky of 5 %;
// rate 33.333 %, size 5 %, degree 1.667 %, area chalkiness 5 / 300.
const std::string kSixObjectsFigures =
    "3,1,33.333,5.000,1.667,1.667,10.000,10.000,1.000,1.000,1.000,254.000,1,1,1,2,100,0";

// Its rows in the grain CSV, after the input's field. No object is split (the two
// touching grains make a rectangle with no waist), so every group is empty.
const std::vector<std::string> kSixObjectsRows = {
    ",1,grain,5,5,100,5,5.000,1,10.000,10.000,1.000,1.000,\r\n",
    ",2,grain,20,5,100,0,0.000,0,10.000,10.000,1.000,1.000,\r\n",
    ",3,grain,35,5,100,0,0.000,0,10.000,10.000,1.000,1.000,\r\n",
    ",4,edge,77,10,60,0,0.000,,20.000,3.000,2.000,0.300,\r\n",
    ",5,cluster,5,25,200,0,0.000,,20.000,10.000,2.000,1.000,\r\n",
    ",6,speck,40,30,4,0,0.000,,2.000,2.000,0.200,0.200,\r\n",
};

// The 18 sample fields that end each data row of a CSV report. They hold no comma and
// no quote, so they follow the row's 18th comma from the end.
std::vector<std::string> SampleFields(const std::string& csv) {
  std::vector<std::string> rows;
  std::size_t at = csv.find("\r\n") + 2;
  for (std::size_t end = csv.find("\r\n", at); end != std::string::npos;
       at = end + 2, end = csv.find("\r\n", at)) {
    const std::string row = csv.substr(at, end - at);
    std::size_t comma = row.size();
    for (int k = 0; k < 18; ++k) comma = row.rfind(',', comma - 1);
    rows.push_back(row.substr(comma + 1));
  }
  return rows;
}

std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class GrainToolTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Write(const PictureCanvas& canvas, const QString& name, int dotsPerMetre = 0) {
    QImage image = testing::ToImage(canvas);
    if (dotsPerMetre > 0) {
      image.setDotsPerMeterX(dotsPerMetre);
      image.setDotsPerMeterY(dotsPerMetre);
    }
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(GrainToolTest, TheGrainFileHasOneRowPerObjectOfEveryInputInInputOrder) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  const QString b = Write(SixObjects(), QStringLiteral("样品,1.bmp"));
  const QString missing = dir_.filePath(QStringLiteral("missing.bmp"));
  const QString grains = dir_.filePath(QStringLiteral("grains.csv"));
  {
    QFile old(grains);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier run\r\n");
  }
  const ToolRun run = RunTool({"--dpi", "254", "--grains", grains, "--jobs", "3", a, missing, b});
  EXPECT_EQ(run.exitCode, 1) << run.err;  // the missing input fails; the others are kept
  EXPECT_EQ(run.err, "");
  std::string want =
      "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,"
      "width_mm,group\r\n";
  // The second name holds a comma, so the CSV quotes it.
  std::string quoted = b.toStdString();
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  for (const std::string& input : {a.toStdString(), quoted}) {
    for (const std::string& row : kSixObjectsRows) want += input + row;
  }
  EXPECT_EQ(ReadAll(grains), want);
  EXPECT_EQ(
      SampleFields(run.out),
      (std::vector<std::string>{kSixObjectsFigures, std::string(17, ','), kSixObjectsFigures}));
  // Replaced whole: no temporary file is left beside it.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            (QStringList{"a.bmp", "grains.csv", QStringLiteral("样品,1.bmp")}));
}

TEST_F(GrainToolTest, AGrainFileThatCannotBeCreatedStopsBeforeAnyInput) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  const ToolRun run = RunTool({"--grains", dir_.filePath("no/such/folder/grains.csv"), a});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("grains.csv"), std::string::npos) << run.err;
}

TEST_F(GrainToolTest, OptionsMoveTheLinesBetweenSpecksGrainsAndClusters) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  struct Case {
    QStringList options;
    std::string fields;  // grains, chalky grains, ... as the CSV gives them
  };
  // Without a resolution the mm fields and the dpi are empty.
  const Case cases[] = {
      {{}, "3,1,33.333,5.000,1.667,1.667,10.000,10.000,1.000,,,,1,1,1,2,100,0"},
      // The chalky grain's share is 5 %: chalky from 4 % (not 400 %), not from 6 %.
      {{"--chalky-share", "4"},
       "3,1,33.333,5.000,1.667,1.667,10.000,10.000,1.000,,,,1,1,1,2,100,0"},
      {{"--chalky-share", "6"}, "3,0,0.000,,0.000,1.667,10.000,10.000,1.000,,,,1,1,1,2,100,0"},
      // The cluster of 200 is a grain under 2.5 x 100; the mean length is (3 x 10 + 20) / 4.
      {{"--cluster-factor", "2.5"},
       "4,1,25.000,5.000,1.250,1.000,12.500,10.000,1.250,,,,1,1,0,0,100,0"},
      // The speck of 4 pixels is a grain over 0.01 x 100: 5 chalk pixels in 304.
      {{"--speck-factor", "0.01"},
       "4,1,25.000,5.000,1.250,1.645,8.000,8.000,1.000,,,,1,0,1,2,100,0"},
      // Objects under 150 pixels are specks and set no reference: 200 is the reference.
      {{"--min-grain-area", "150"}, "1,0,0.000,,0.000,0.000,20.000,10.000,2.000,,,,1,4,0,0,200,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const ToolRun run = RunTool(c.options + QStringList{a});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(SampleFields(run.out), std::vector<std::string>{c.fields});
  }
}

TEST_F(GrainToolTest, ThePicturesOwnResolutionGivesMillimetresAndDpiOverridesIt) {
  // 11811 dots a metre is 300 dpi: 10 pixels are 0.847 mm.
  const QString scan = Write(SixObjects(), QStringLiteral("scan.bmp"), 11811);
  const ToolRun own = RunTool({scan});
  EXPECT_EQ(
      SampleFields(own.out),
      std::vector<std::string>{
          "3,1,33.333,5.000,1.667,1.667,10.000,10.000,1.000,0.847,0.847,300.000,1,1,1,2,100,0"});
  const ToolRun given = RunTool({"--dpi", "254", scan});
  EXPECT_EQ(SampleFields(given.out), std::vector<std::string>{kSixObjectsFigures});
}

// Three 10 x 10 grains and two more joined by a bridge 2 pixels thick: split, they are
// five grains, two of them from the split; with --no-split the pair is a cluster of two.
TEST_F(GrainToolTest, TouchingGrainsAreSplitUnlessNoSplitIsGiven) {
  PictureCanvas canvas = *PictureCanvas::Create(90, 40, 0);
  for (const int left : {5, 20, 35}) Fill(canvas, left, 5, 10, 10, kGrey);
  Fill(canvas, 50, 20, 10, 10, kGrey);
  Fill(canvas, 60, 24, 2, 2, kGrey);
  Fill(canvas, 62, 20, 10, 10, kGrey);
  const QString a = Write(canvas, QStringLiteral("pair.bmp"));
  const QString grains = dir_.filePath(QStringLiteral("grains.csv"));
  const ToolRun split = RunTool({"--grains", grains, a});
  ASSERT_EQ(split.exitCode, 0) << split.err;
  // grains 5 ... edge, specks, clusters, their grains, the reference area, split grains.
  const std::vector<std::string> fields = SampleFields(split.out);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_TRUE(fields[0].starts_with("5,0,")) << fields[0];
  EXPECT_TRUE(fields[0].ends_with(",0,0,0,0,100,2")) << fields[0];
  // The pair's parts carry group 1; the lone grains no group.
  const std::string rows = ReadAll(grains);
  EXPECT_NE(rows.find(",4,grain,50,20,"), std::string::npos) << rows;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 6);
  EXPECT_EQ(rows.find(",group\r\n") + 8, rows.find('\n') + 1);
  std::size_t grouped = 0;
  for (std::size_t at = rows.find(",1\r\n"); at != std::string::npos;
       at = rows.find(",1\r\n", at + 1)) {
    ++grouped;
  }
  EXPECT_EQ(grouped, 2u);
  const ToolRun whole = RunTool({"--no-split", a});
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_TRUE(SampleFields(whole.out)[0].starts_with("3,0,")) << SampleFields(whole.out)[0];
  EXPECT_TRUE(SampleFields(whole.out)[0].ends_with(",0,0,1,2,100,0")) << SampleFields(whole.out)[0];
}

TEST_F(GrainToolTest, UsageErrorsOfTheGrainOptions) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  const QStringList cases[] = {
      {"--speck-factor", "-0.1"},
      {"--speck-factor", "x"},
      {"--cluster-factor", "0"},
      {"--speck-factor", "2", "--cluster-factor", "1.5"},
      {"--min-grain-area", "-1"},
      {"--min-grain-area", "1.5"},
      {"--chalky-share", "0"},
      {"--chalky-share", "101"},
      {"--dpi", "0"},
      {"--dpi", "many"},
      {"--inputs-from", "no-such-list"},
  };
  for (const QStringList& options : cases) {
    SCOPED_TRACE(options.join(' ').toStdString());
    const ToolRun run = RunTool(options + QStringList{a});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(options.first().toStdString()), std::string::npos) << run.err;
  }
}

TEST_F(GrainToolTest, InputsComeFromAListFileOrStandardInputAfterTheCommandLine) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  const QString b = Write(SixObjects(), QStringLiteral("b c.bmp"));
  const QString list = dir_.filePath(QStringLiteral("list.txt"));
  {
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((b + "\r\n\n" + a + "\n").toUtf8());
  }
  const auto inputsOf = [](const std::string& csv) {
    std::vector<std::string> inputs;
    for (std::size_t at = csv.find("\r\n") + 2; at < csv.size(); at = csv.find("\r\n", at) + 2) {
      inputs.push_back(csv.substr(at, csv.find(',', at) - at));
    }
    return inputs;
  };
  const std::vector<std::string> want = {a.toStdString(), b.toStdString(), a.toStdString()};
  const ToolRun fromFile = RunTool({a, "--inputs-from", list});
  EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(inputsOf(fromFile.out), want);
  const ToolRun fromStdin = RunTool({a, "--inputs-from", "-"}, (b + "\n" + a + "\n").toUtf8());
  EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
  EXPECT_EQ(inputsOf(fromStdin.out), want);
  // As `find -print0` writes it: NUL-separated, so a name may hold a line feed (and the
  // CSV quotes it).
  const QString c = Write(SixObjects(), QStringLiteral("c\nd.bmp"));
  const ToolRun nul = RunTool({"--inputs-from", "-"}, (c + QChar(0) + b + QChar(0)).toUtf8());
  EXPECT_EQ(nul.exitCode, 0) << nul.err;
  EXPECT_EQ(inputsOf(nul.out),
            (std::vector<std::string>{'"' + c.toStdString() + '"', b.toStdString()}));
}

// The analysis file's path redraws other outlines than the picture's path, and the
// annotation reads the canvas too: the grain figures see none of it.
TEST_F(GrainToolTest, TheSameFiguresWhateverTheCanvasHolds) {
  const QString a = Write(SixObjects(), QStringLiteral("a.bmp"));
  const QStringList picks = {"--background", "10,10,10", "--chalk", "200,200,200"};
  const ToolRun picture = RunTool(picks + QStringList{"--save-analysis", a});
  ASSERT_EQ(picture.exitCode, 0) << picture.err;
  const ToolRun record = RunTool({dir_.filePath("a.tvr")});
  const ToolRun annotated = RunTool(picks + QStringList{"--annotate", dir_.filePath("out"), a});
  const std::vector<std::string> fields = SampleFields(picture.out);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].substr(0, 4), "3,1,");
  EXPECT_EQ(SampleFields(record.out), fields);
  EXPECT_EQ(SampleFields(annotated.out), fields);
}

TEST_F(GrainToolTest, TheGrainAnnotationRingsEachObjectInTheColourOfItsStatus) {
  PictureCanvas canvas = *PictureCanvas::Create(600, 400, 0);
  Fill(canvas, 20, 20, 10, 10, kGrey);  // chalky grain
  Fill(canvas, 20, 20, 10, 1, kChalk);
  Fill(canvas, 80, 20, 10, 10, kGrey);  // sound grain
  Fill(canvas, 20, 80, 20, 10, kGrey);  // cluster
  Fill(canvas, 100, 100, 2, 2, kGrey);  // speck
  Fill(canvas, 0, 150, 3, 20, kGrey);   // edge object
  const QString a = Write(canvas, QStringLiteral("a.bmp"));
  const QString out = dir_.filePath(QStringLiteral("out"));
  // The panel in Chinese, whose glyphs the count of white pixels below is made for.
  ASSERT_EQ(RunTool({"--lang", "zh", "--annotate", out, a}).exitCode, 0);
  const QImage image(out + "/a.bmp.grains.png");
  ASSERT_EQ(image.size(), QSize(600, 400));
  const QRgb chalky = qRgb(255, 84, 40), sound = qRgb(48, 214, 96), leftOut = qRgb(80, 156, 255);
  struct Probe {
    int x, y;
    QRgb color;
  };
  const Probe probes[] = {
      {19, 25, chalky},
      {25, 19, chalky},
      {79, 25, sound},
      {85, 19, sound},
      {19, 85, leftOut},
      {99, 100, leftOut},
      {3, 160, leftOut},
      {25, 25, qRgb(128, 128, 128)},  // the grain itself as loaded
      {25, 20, qRgb(240, 240, 240)},  // its chalk, not covered
      {60, 60, qRgb(0, 0, 0)},        // the card
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  }
  // The panel's white text sits in the first corner that hides no object, the top right
  // one; the bottom half stays the card.
  const auto whiteIn = [&](QRect area) {
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x)
        white += image.pixel(x, y) == qRgb(255, 255, 255);
    }
    return white;
  };
  EXPECT_GT(whiteIn(QRect(300, 0, 300, 200)), 100);
  EXPECT_EQ(whiteIn(QRect(0, 200, 600, 200)), 0);
}

TEST_F(GrainToolTest, TheSamplePhotographIsOneChalkyGrain) {
  const QString photo = QStringLiteral(TESSIVAR_SAMPLES "/single-grain.bmp");
  const ToolRun run = RunTool({photo});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string row = run.out.substr(run.out.find("\r\n") + 2);
  std::vector<std::string> fields;
  for (std::size_t at = 0, end = row.find_first_of(",\r"); end != std::string::npos;
       at = end + 1, end = row.find_first_of(",\r", at)) {
    fields.push_back(row.substr(at, end - at));
  }
  ASSERT_EQ(fields.size(), 24u);
  // One grain, whole, on a clean card: nothing left out, and the reference is the grain.
  EXPECT_EQ(fields[6], "1");                               // grains
  EXPECT_EQ(fields[7], "1");                               // chalky
  EXPECT_EQ(fields[18] + fields[19] + fields[20], "000");  // edge, specks, clusters
  // No chalk lies on its rim and no pixel at the border: the grain's area and chalk share
  // are the result line's grain pixels and chalk degree.
  EXPECT_EQ(fields[22], fields[2]);
  EXPECT_EQ(fields[11], fields[4]);
  // Its file records 150 dpi; a milled grain is two to three times as long as wide.
  EXPECT_EQ(fields[17], "150.000");
  const double ratio = std::stod(fields[14]);
  EXPECT_GT(ratio, 2.0);
  EXPECT_LT(ratio, 3.0);
}

}  // namespace
}  // namespace tessivar::measure
