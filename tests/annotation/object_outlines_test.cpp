// The outlines drawn from the labels: hand-worked maps for the rule's cases, and a
// plain search for the nearest object, pixel by pixel, on random labels.
#include "annotation/object_outlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/status_colours.h"

namespace tessivar::annotation {
namespace {

// Must differ from the status colours, since Read takes this grey for a pixel the drawing left
// alone.
const QRgb kGround = qRgb(50, 50, 50);

// Labels from rows of characters: '.' background, 'a' object 1 (a sound grain), 'b'
// object 2 (a chalky grain), 'c' object 3 (left out).
core::GrainAnalysis Labelled(const std::vector<std::string>& rows) {
  // Needs at least one row, and rows of equal length: the first sets the width by which the
  // row-by-row labels are indexed.
  core::GrainAnalysis a;
  a.height = static_cast<std::int32_t>(rows.size());
  a.width = static_cast<std::int32_t>(rows[0].size());
  for (const std::string& row : rows) {
    for (const char c : row)
      a.labels.push_back(c == '.' ? 0u : static_cast<std::uint32_t>(c - 'a' + 1));
  }
  // All three objects exist whichever letters the map uses, so label n can be looked up as
  // objects[n - 1].
  a.objects.resize(3);
  for (std::int32_t i = 0; i < 3; ++i) a.objects[static_cast<std::size_t>(i)].number = i + 1;
  a.objects[1].chalky = true;
  a.objects[2].status = core::ObjectStatus::kSpeck;
  return a;
}

// The extra rows lie below the labelled area and have no labels of their own.
QImage Ground(const core::GrainAnalysis& a, int extraRows = 0) {
  QImage image(a.width, a.height + extraRows, QImage::Format_RGB32);
  image.fill(kGround);
  return image;
}

// The image read back: 'A', 'B', 'C' for a pixel in object 1's, 2's or 3's colour, the
// picture's own pixels as the labels ('.', 'a', ...), '?' for anything else.
std::vector<std::string> Read(const QImage& image, const core::GrainAnalysis& a) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      char c = '?';
      for (std::size_t i = 0; i < a.objects.size(); ++i) {
        // The search does not stop at a match, so the objects need different colours to be told
        // apart; with a shared one the last would win.
        if (pixel == StatusColor(a.objects[i]).rgb()) c = static_cast<char>('A' + i);
      }
      if (pixel == kGround) {
        // An untouched pixel shows just the ground colour, so its letter comes from the labels.
        // Rows past a.height have none and read as background.
        const std::uint32_t label =
            y < a.height ? a.labels[static_cast<std::size_t>(y * a.width + x)] : 0u;
        c = label == 0 ? '.' : static_cast<char>('a' + label - 1);
      }
      row += c;
    }
    rows.push_back(row);
  }
  return rows;
}

struct OutlineCase {
  const char* name;
  int reach;
  std::vector<std::string> labels;
  std::vector<std::string> drawn;
};

// In the row-before-column case, the pixel under b has a two columns away in its own row, so it
// becomes A although b is directly above. The pixel left of it is three columns from a, beyond the
// reach of 2, so it falls back to the row above and becomes B.
TEST(ObjectOutlines, RingTheBackgroundAroundEachObjectTheNearestWinning) {
  const OutlineCase cases[] = {
      {"a square ring one pixel wide",
       1,
       {".....", ".....", "..a..", ".....", "....."},
       {".....", ".AAA.", ".AaA.", ".AAA.", "....."}},
      {"two pixels wide, cut by the picture's edge",
       2,
       {"a....", ".....", "....."},
       {"aAA..", "AAA..", "AAA.."}},
      {"a column as far from both: the left one", 1, {"a.b", "a.b"}, {"aAb", "aAb"}},
      {"a row as far from both: the upper one", 1, {"aa", "..", "bb"}, {"aa", "AA", "bb"}},
      {"the nearer row before the nearer column: under b, but in a's row",
       2,
       {".b..", "...a"},
       {"BbBB", "BAAa"}},
      {"objects touching keep their own pixels",
       1,
       {"....", ".ab.", "...."},
       {"AABB", "AabB", "AABB"}},
      {"left out in its own colour", 1, {"...", ".c.", "..."}, {"CCC", "CcC", "CCC"}},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const core::GrainAnalysis a = Labelled(c.labels);
    QImage image = Ground(a);
    DrawObjectOutlines(image, a, c.reach);
    EXPECT_EQ(Read(image, a), c.drawn);
  }
}

TEST(ObjectOutlines, LeaveRowsBelowThePictureAndAPictureWithoutLabelsAlone) {
  core::GrainAnalysis a = Labelled({"...", ".a.", "..."});
  // The object is in row 1, so a reach of 3 would extend to row 4 and colour both extra rows if
  // the labels' height did not stop it.
  QImage image = Ground(a, 2);
  DrawObjectOutlines(image, a, 3);
  EXPECT_EQ(Read(image, a), (std::vector<std::string>{"AAA", "AaA", "AAA", "...", "..."}));
  // Width and height stay 3 while the labels are empty, so the drawing cannot rely on the size
  // alone before reading a label.
  a.labels.clear();
  QImage plain = Ground(a);
  DrawObjectOutlines(plain, a, 1);
  EXPECT_EQ(plain, Ground(a));
}

// The rule as stated, searched pixel by pixel: rows from the nearest (the upper first),
// in each row the columns from the nearest (the left first).
std::uint32_t NearestLabel(const core::GrainAnalysis& a, int x, int y, int reach) {
  // The first label met is the answer, so the loop order is the rule itself. With reach 2 the rows
  // are tried as y, y - 1, y + 1, y - 2, y + 2; at distance 0 both signs name the same place,
  // which is merely looked at twice.
  for (int d = 0; d <= reach; ++d) {
    for (const int row : {y - d, y + d}) {
      if (row < 0 || row >= a.height) continue;
      for (int e = 0; e <= reach; ++e) {
        for (const int column : {x - e, x + e}) {
          if (column < 0 || column >= a.width) continue;
          const std::uint32_t label = a.labels[static_cast<std::size_t>(row * a.width + column)];
          if (label != 0) return label;
        }
      }
    }
  }
  return 0;
}

TEST(ObjectOutlines, AgreeWithAPlainSearchOnRandomLabels) {
  // A fixed start gives the same maps on every run, so a failing trial can be repeated. The
  // unsigned product wraps by definition, and the shift keeps the upper 31 bits, as the low bits
  // of such a generator repeat after short periods.
  std::uint64_t state = 2026;
  const auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state >> 33);
  };
  for (int trial = 0; trial < 60; ++trial) {
    core::GrainAnalysis a;
    a.width = 1 + static_cast<std::int32_t>(next() % 40);
    a.height = 1 + static_cast<std::int32_t>(next() % 30);
    // From 2 to 31, so between about half and one in 31 of the pixels get a label, covering
    // crowded and nearly empty maps.
    const std::uint32_t density = 2 + next() % 30;
    for (std::int32_t i = 0; i < a.width * a.height; ++i) {
      a.labels.push_back(next() % density == 0 ? 1 + next() % 3 : 0u);
    }
    // Borrowed from a one-pixel map for its three objects, which match the random labels 1 to 3.
    a.objects = Labelled({"."}).objects;
    const int reach = 1 + static_cast<int>(next() % 6);
    SCOPED_TRACE(::testing::Message() << a.width << " x " << a.height << ", reach " << reach);
    QImage image = Ground(a);
    DrawObjectOutlines(image, a, reach);
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const std::uint32_t own = a.labels[static_cast<std::size_t>(y * a.width + x)];
        // Zero covers both pixels that must keep the ground colour: one inside an object, and one
        // with no object within reach.
        const std::uint32_t nearest = own != 0 ? 0 : NearestLabel(a, x, y, reach);
        const QRgb want = nearest == 0 ? kGround : StatusColor(a.objects[nearest - 1]).rgb();
        ASSERT_EQ(image.pixel(x, y), want) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace tessivar::annotation
