/*
 * Checks the search for the first pixel dark enough for background or bright enough for chalk.
 * Each test paints a few pixels on a canvas that otherwise matches nothing, or uses one too small
 * to scan, and compares the returned point and found flag. The scan goes down one column after
 * another inside a window that leaves out the picture's margins, and the centre is returned with
 * found false when nothing matches. A list of clickable columns and rows narrows the search
 * further.
 */
#include "core/seed_search.h"

#include <gtest/gtest.h>

namespace tessivar::core {
namespace {

// Every channel is 128, neither below 60 nor above 180, so an untouched pixel matches neither
// kind.
PictureCanvas Grey(std::int32_t w, std::int32_t h) {
  return *PictureCanvas::Create(w, h, 0x00808080u);
}

TEST(FindSeedPixel, ThresholdsOfBothKinds) {
  struct Case {
    ColorWord color;
    SeedKind kind;
    bool found;
  };
  // All three channels must pass: background needs each below 60, chalk each above 180. One
  // channel at exactly 60 or 180 is enough to reject a pixel.
  const Case cases[] = {
      {MakeColorWord(59, 59, 59), SeedKind::kBackground, true},
      {MakeColorWord(60, 0, 0), SeedKind::kBackground, false},
      {MakeColorWord(0, 0, 60), SeedKind::kBackground, false},
      {MakeColorWord(0, 60, 0), SeedKind::kBackground, false},
      {MakeColorWord(255, 180, 255), SeedKind::kChalk, false},
      {MakeColorWord(181, 181, 181), SeedKind::kChalk, true},
      {MakeColorWord(180, 255, 255), SeedKind::kChalk, false},
      {MakeColorWord(255, 255, 180), SeedKind::kChalk, false},
      {kWhiteMark, SeedKind::kChalk, true},
      {kCyanMark, SeedKind::kChalk, false},
      {kCyanMark, SeedKind::kBackground, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    PictureCanvas canvas = Grey(200, 200);
    canvas.Set(150, 120, c.color);
    const SeedPixel seed = FindSeedPixel(canvas, c.kind);
    EXPECT_EQ(seed.found, c.found);
    EXPECT_EQ(seed.point, (c.found ? PicturePoint{150, 120} : PicturePoint{100, 100}));
  }
}

TEST(FindSeedPixel, ColumnsOuterRowsInner) {
  PictureCanvas canvas = Grey(400, 400);
  canvas.Set(100, 300, 0);
  canvas.Set(101, 100, 0);
  // Column 100 is finished before column 101 starts, so row 300 wins over row 100.
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground), (SeedPixel{{100, 300}, true}));
  canvas.Set(100, 100, 0);
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground), (SeedPixel{{100, 100}, true}));
}

TEST(FindSeedPixel, ScanWindowAndCentreFallback) {
  // Dark pixels only within 100 of the left and top edges and in the last 8 columns and
  // rows: none is scanned.
  PictureCanvas canvas = Grey(301, 251);
  // With 301 columns and 251 rows the window is x 100 to 292 and y 100 to 242; these lines run
  // just outside it.
  for (std::int32_t i = 0; i < 251; ++i) {
    canvas.Set(99, i, 0);
    canvas.Set(293, i, 0);
  }
  for (std::int32_t i = 0; i < 301; ++i) {
    canvas.Set(i, 99, 0);
    canvas.Set(i, 243, 0);
  }
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground), (SeedPixel{{150, 125}, false}));
  // The last pixel of the window, one step inside the dark lines on both axes.
  canvas.Set(292, 242, 0);
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground), (SeedPixel{{292, 242}, true}));
}

TEST(FindSeedPixel, SmallPicturesFallBackToTheCentre) {
  // A side of 108 loses 100 at the start and 8 at the end, which leaves nothing to scan even
  // though every pixel is dark.
  for (const auto& [w, h] : {std::pair{108, 500}, std::pair{500, 108}, std::pair{0, 0}}) {
    const PictureCanvas canvas = *PictureCanvas::Create(w, h, 0);
    EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground), (SeedPixel{{w / 2, h / 2}, false}));
  }
}

// Zoomed out to a third: a click takes every third column and row, 2, 5, ... 101, 104.
ClickablePixels EveryThird(const PictureCanvas& canvas) {
  ClickablePixels clickable;
  for (std::int32_t x = 2; x < canvas.Width(); x += 3) clickable.columns.push_back(x);
  for (std::int32_t y = 2; y < canvas.Height(); y += 3) clickable.rows.push_back(y);
  return clickable;
}

TEST(FindSeedPixel, OverClickablePixelsTakesOnlyPixelsAClickCanTake) {
  struct Case {
    const char* name;
    std::vector<PicturePoint> dark;
    SeedPixel seed;
  };
  // Columns 101, 104, 107 and 110 are clickable, 100 and 102 are not.
  const Case cases[] = {
      // The first dark pixel in scan order cannot be clicked; the next clickable one can.
      {"seed between clickable pixels", {{100, 125}, {104, 131}, {107, 101}}, {{104, 131}, true}},
      {"seed on a clickable column and row", {{101, 101}, {104, 104}}, {{101, 101}, true}},
      // Columns outer, as in the full scan: a later column's earlier row loses.
      {"columns outer", {{110, 101}, {107, 191}}, {{107, 191}, true}},
      {"none clickable: the centre", {{100, 100}, {102, 102}}, {{150, 125}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureCanvas canvas = Grey(301, 251);
    for (const PicturePoint& p : c.dark) canvas.Set(p.x, p.y, 0);
    EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kBackground, EveryThird(canvas)), c.seed);
  }
}

TEST(FindSeedPixel, OverEveryPixelIsTheFullScan) {
  PictureCanvas canvas = Grey(300, 260);
  canvas.Set(150, 240, MakeColorWord(200, 200, 200));
  canvas.Set(151, 101, MakeColorWord(200, 200, 200));
  const ClickablePixels every = EveryPixelOf(canvas);
  EXPECT_EQ(every.columns.size(), 300u);
  EXPECT_EQ(every.rows.back(), 259);
  // Column 150 comes first, so its row 240 beats row 101 of column 151, with or without the lists.
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kChalk, every), (SeedPixel{{150, 240}, true}));
  EXPECT_EQ(FindSeedPixel(canvas, SeedKind::kChalk), (SeedPixel{{150, 240}, true}));
}

}  // namespace
}  // namespace tessivar::core
