// The whole grain annotation: where the numbers go, and the same picture drawn the same
// whatever was drawn before.
#include "annotation/grain_annotation.h"

#include <gtest/gtest.h>

#include <thread>

#include "annotation/status_colours.h"
#include "core/grains/grain_analysis.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::annotation {
namespace {

struct PlaceCase {
  const char* name;
  core::ObjectBox box;
  QSize text;
  QPoint want;
};

// With a gap of 3, the first box ends at x = 20, so its number starts at 23; its middle, 25, less
// half the text's height of 6 gives 22. The second number would end at 95 + 3 + 8 = 106, past 100,
// so it goes to 80 - 3 - 8 = 69. A middle of 1 would give -2 and is held at 0; a middle of 59
// would give 56 and is held at 60 - 6 = 54.
TEST(GrainAnnotation, PutsANumberBesideItsObjectInsideThePicture) {
  const QSize picture(100, 60);
  const PlaceCase cases[] = {
      {"right of the box, centred on its height", {10, 20, 20, 30}, {8, 6}, {23, 22}},
      {"left of it where the picture ends", {80, 20, 95, 30}, {8, 6}, {69, 22}},
      {"at the top where the box is", {10, 0, 20, 2}, {8, 6}, {23, 0}},
      {"at the bottom where the box is", {10, 58, 20, 60}, {8, 6}, {23, 54}},
      {"at the left where neither side holds it", {0, 20, 100, 30}, {8, 6}, {0, 22}},
      {"wider than the picture", {10, 20, 20, 30}, {120, 6}, {0, 22}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumberPlace(c.box, c.text, picture, 3), c.want);
  }
}

// One object keeps number 12 throughout, so each change of text comes from the fields set just
// before it. The estimate of 3 is still set when the speck gives an empty text.
TEST(GrainAnnotation, NumbersEveryObjectButSpecks) {
  core::GrainObject object;
  object.number = 12;
  EXPECT_EQ(NumberText(object), QStringLiteral("12"));
  object.status = core::ObjectStatus::kEdge;
  EXPECT_EQ(NumberText(object), QStringLiteral("12"));
  object.status = core::ObjectStatus::kCluster;
  object.estimatedGrains = 3;
  EXPECT_EQ(NumberText(object), QStringLiteral("12×3"));
  object.status = core::ObjectStatus::kSpeck;
  EXPECT_EQ(NumberText(object), QString());
}

struct Analysed {
  core::PictureCanvas picture;
  core::GrainAnalysis analysis;
};

// The picture is moved into the result after AnalyzeGrains has read its pixels; the two stay
// together because drawing needs both.
Analysed Analyse(std::int32_t width, std::int32_t height, std::uint64_t seed) {
  core::PictureCanvas picture =
      testing::MakeSyntheticRice({.width = width, .height = height, .seed = seed});
  std::optional<core::GrainAnalysis> analysis = core::AnalyzeGrains(
      {picture.Pixels(), picture.Width(), picture.Height()}, core::SplitBackground(0),
      core::kTolerance, core::SplitChalk(core::MakeColorWord(200, 200, 200)));
  return {std::move(picture), std::move(*analysis)};
}

// The texts are fixed, so two results can differ through the picture, its analysis or leftover
// drawing state, and the test holds the first two constant.
QImage Annotated(const Analysed& a) {
  return DrawGrainAnnotation(a.picture, a.analysis,
                             {QStringLiteral("b.bmp"), {QStringLiteral("粒数 12 粒")}});
}

TEST(GrainAnnotation, IsTheSameWhateverWasDrawnBeforeInThisThreadOrAnother) {
  const Analysed b = Analyse(900, 700, 7);
  const QImage alone = Annotated(b);
  ASSERT_FALSE(alone.isNull());
  const Analysed a = Analyse(2400, 1500, 8);
  // Different number sizes make the drawing of a use glyphs b does not, so state left over from it
  // would have a chance to show.
  EXPECT_NE(SizesFor(a.analysis).numberPixels, SizesFor(b.analysis).numberPixels);
  Annotated(a);
  EXPECT_EQ(Annotated(b), alone);
  QImage besideAnother;
  // Each thread reads its own analysed picture, and besideAnother is written by one thread and
  // compared after both joins, so no lock is needed.
  std::thread other([&a] { Annotated(a); });
  std::thread mine([&] { besideAnother = Annotated(b); });
  other.join();
  mine.join();
  EXPECT_EQ(besideAnother, alone);
}

// Later fills overwrite earlier ones, which is how a bright patch is laid into a grain already
// drawn.
void Fill(core::PictureCanvas& canvas, int left, int top, int width, int height,
          core::ColorWord colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) canvas.Set(x, y, colour);
  }
}

// The status colour's pixels in a box.
int InColour(const QImage& image, const QRect& box, QRgb colour) {
  // QRect's right and bottom are its last column and row, hence the inclusive loops. A pixel
  // blended with another colour does not match and is not counted.
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

// Each numbered object's number lies right of it (left of the one at the right border),
// in its status colour; a speck gets none.
TEST(GrainAnnotation, DrawsEachNumberBesideItsObjectInItsColour) {
  core::PictureCanvas canvas = *core::PictureCanvas::Create(400, 200, 0);
  const core::ColorWord grey = core::MakeColorWord(128, 128, 128);
  Fill(canvas, 20, 20, 30, 12, grey);  // 1: chalky grain
  // 24 of the grain's 360 pixels, brighter than the chalk colour of 200. They lie inside the
  // grain, so the object count stays at four.
  Fill(canvas, 20, 20, 6, 4, core::MakeColorWord(240, 240, 240));
  Fill(canvas, 20, 100, 30, 12, grey);  // 3: sound grain
  Fill(canvas, 340, 60, 30, 12, grey);  // 2: sound grain
  Fill(canvas, 150, 150, 2, 2, grey);   // 4: speck
  std::optional<core::GrainAnalysis> analysis = core::AnalyzeGrains(
      {canvas.Pixels(), canvas.Width(), canvas.Height()}, core::SplitBackground(0),
      core::kTolerance, core::SplitChalk(core::MakeColorWord(200, 200, 200)));
  ASSERT_TRUE(analysis);
  ASSERT_EQ(analysis->objects.size(), 4u);
  const QImage image = DrawGrainAnnotation(canvas, *analysis, {QStringLiteral("a.bmp"), {}});
  const int pixels = SizesFor(*analysis).numberPixels;
  const QRgb chalky = MarkColour(MarkKind::kChalkyGrain).rgb();
  const QRgb sound = MarkColour(MarkKind::kSoundGrain).rgb();
  const QRgb leftOut = MarkColour(MarkKind::kLeftOut).rgb();
  // Beside each grain, a band as tall as the grain and a face, as wide as a few figures.
  const QRect right1(50, 26 - pixels, 3 * pixels, 2 * pixels);
  const QRect right3(50, 106 - pixels, 3 * pixels, 2 * pixels);
  const QRect left2(340 - 3 * pixels, 66 - pixels, 3 * pixels, 2 * pixels);
  EXPECT_GT(InColour(image, right1, chalky), 10);
  EXPECT_GT(InColour(image, right3, sound), 10);
  EXPECT_GT(InColour(image, left2, sound), 10);
  // Grain 2 ends before column 370, and this box runs from 373 to the last column, 399: its number
  // must have gone left, not been drawn on both sides.
  EXPECT_EQ(InColour(image, QRect(373, 50, 27, 32), sound), 0);
  EXPECT_EQ(InColour(image, QRect(154, 140, 3 * pixels, 2 * pixels), leftOut), 0);
}

}  // namespace
}  // namespace tessivar::annotation
