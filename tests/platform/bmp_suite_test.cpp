// The loader against the public BMP suite: every good file gives its reference pixels,
// no file of any set crashes or hangs it, and the bad files it still accepts are exactly
// the ones the README lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/picture_loader.h"

namespace tessivar::platform::qt {
namespace {

const QString kSuite = QStringLiteral(TESSIVAR_BMPSUITE_DIR);

struct GoodCase {
  const char* bmp;
  const char* reference;
  // Bits per channel in the file; Qt widens an n-bit value by shifting it left, leaving
  // the low bits zero, where the references replicate the high bits into them.
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
};

constexpr GoodCase kGoodCases[] = {
    {"pal1", "pal1"},
    {"pal1wb", "pal1"},
    {"pal1bg", "pal1bg"},
    {"pal4", "pal4"},
    {"pal4rle", "pal4"},
    {"pal4gs", "pal4gs"},
    {"pal8-0", "pal8"},
    {"pal8", "pal8"},
    {"pal8os2", "pal8"},
    {"pal8rle", "pal8"},
    {"pal8topdown", "pal8"},
    {"pal8v4", "pal8"},
    {"pal8v5", "pal8"},
    {"pal8gs", "pal8gs"},
    {"pal8nonsquare", "pal8nonsquare-e"},
    {"pal8w124", "pal8w124"},
    {"pal8w125", "pal8w125"},
    {"pal8w126", "pal8w126"},
    {"rgb16-565", "rgb16-565", 5, 6, 5},
    {"rgb16-565pal", "rgb16-565", 5, 6, 5},
    {"rgb16", "rgb16", 5, 5, 5},
    {"rgb16bfdef", "rgb16", 5, 5, 5},
    {"rgb24", "rgb24"},
    {"rgb24pal", "rgb24"},
    {"rgb32", "rgb24"},
    {"rgb32bf", "rgb24"},
    {"rgb32bfdef", "rgb24"},
};

// The reference byte as the loader's widening rule gives it from an n-bit channel.
int Widened(int referenceByte, int bits) {
  const int mask = (0xFF << (8 - bits)) & 0xFF;
  return referenceByte & mask;
}

bool SuitePresent() {
  return QDir(kSuite).exists();
}

// The test script and CI (CI=true) always have the suite, so there a missing one is a
// broken set-up and fails; scripts/test.sh sets TESSIVAR_REQUIRE_TEST_DATA. A test run
// by hand without the suite is skipped.
void ReportMissingSuite() {
  const std::string missing = "no BMP suite at " + kSuite.toStdString();
  if (qEnvironmentVariableIsSet("TESSIVAR_REQUIRE_TEST_DATA") || qgetenv("CI") == "true") {
    ADD_FAILURE() << missing;
    return;
  }
  GTEST_SKIP() << missing;
}

TEST(BmpSuite, EveryGoodFileDecodesToItsReference) {
  if (!SuitePresent()) return ReportMissingSuite();
  ASSERT_EQ(std::size(kGoodCases), QDir(kSuite + "/g").entryList({"*.bmp"}).size());
  for (const GoodCase& c : kGoodCases) {
    SCOPED_TRACE(c.bmp);
    const PictureLoad load = LoadPicture(kSuite + "/g/" + c.bmp + ".bmp");
    ASSERT_TRUE(load.canvas) << load.error.toStdString();
    const QImage reference =
        QImage(kSuite + "/ref/" + c.reference + ".png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(load.canvas->Width(), reference.width());
    ASSERT_EQ(load.canvas->Height(), reference.height());
    int wrong = 0;
    for (int y = 0; y < reference.height(); ++y) {
      for (int x = 0; x < reference.width(); ++x) {
        const QRgb want = reference.pixel(x, y);
        const core::ColorWord expected =
            core::MakeColorWord(static_cast<std::uint8_t>(Widened(qRed(want), c.redBits)),
                                static_cast<std::uint8_t>(Widened(qGreen(want), c.greenBits)),
                                static_cast<std::uint8_t>(Widened(qBlue(want), c.blueBits)));
        if (load.canvas->Get(x, y) != expected && wrong++ < 3) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                        << load.canvas->Get(x, y) << ", expected " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Bad files that Qt still decodes; the README lists the same names.
const std::set<QString> kAcceptedBadFiles = {
    "badbitssize.bmp",  "baddens1.bmp",   "baddens2.bmp",   "badfilesize.bmp", "badrle.bmp",
    "badrle4.bmp",      "badrle4bis.bmp", "badrle4ter.bmp", "badrlebis.bmp",   "badrleter.bmp",
    "pal8badindex.bmp", "rgb16-880.bmp",  "rletopdown.bmp",
};

TEST(BmpSuite, NoFileOfAnySetCrashesTheLoader) {
  if (!SuitePresent()) return ReportMissingSuite();
  std::set<QString> acceptedBad;
  for (const QString set : {"g", "q", "b"}) {
    const QStringList names = QDir(kSuite + "/" + set).entryList({"*.bmp"});
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
      SCOPED_TRACE((set + "/" + name).toStdString());
      const QString path = kSuite + "/" + set + "/" + name;
      const PictureLoad load = LoadPicture(path);
      if (load.canvas) {
        EXPECT_GT(load.canvas->Width(), 0);
        EXPECT_GT(load.canvas->Height(), 0);
        EXPECT_TRUE(load.error.isEmpty());
        if (set == "b") acceptedBad.insert(name);
      } else {
        EXPECT_TRUE(load.error.contains(path)) << load.error.toStdString();
      }
    }
  }
  EXPECT_EQ(acceptedBad, kAcceptedBadFiles);
}

// The same file gives the same outcome every time, whatever an earlier picture left in
// the buffer it is decoded into: run-length files that skip pixels or end early most of
// all (badrle*, pal4rlecut, pal4rletrns, pal8rlecut, pal8rletrns).
TEST(BmpSuite, EveryFileGivesTheSameOutcomeIntoADirtySpareBuffer) {
  if (!SuitePresent()) return ReportMissingSuite();
  for (const QString set : {"g", "q", "b"}) {
    for (const QString& name : QDir(kSuite + "/" + set).entryList({"*.bmp"})) {
      SCOPED_TRACE((set + "/" + name).toStdString());
      const QString path = kSuite + "/" + set + "/" + name;
      const PictureLoad fresh = LoadPicture(path);
      // Larger than any picture of the suite, and full of a colour none of them has.
      const PictureLoad reused =
          LoadPicture(path, std::vector<core::ColorWord>(std::size_t{1} << 16, 0x00ABCDEFu));
      EXPECT_EQ(fresh.error, reused.error);
      ASSERT_EQ(fresh.canvas.has_value(), reused.canvas.has_value());
      if (!fresh.canvas) continue;
      const auto a = fresh.canvas->Pixels();
      const auto b = reused.canvas->Pixels();
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
      EXPECT_EQ(std::count(b.begin(), b.end(), 0x00ABCDEFu), 0);
    }
  }
}

TEST(BmpSuite, ShortAndHugeFilesAreRefusedWithTheirReason) {
  if (!SuitePresent()) return ReportMissingSuite();
  const PictureLoad shortFile = LoadPicture(kSuite + "/b/shortfile.bmp");
  EXPECT_FALSE(shortFile.canvas);
  EXPECT_TRUE(shortFile.error.contains("ends before its pixel rows"))
      << shortFile.error.toStdString();
  // The header declares 1086 bytes; only 273 are there.
  EXPECT_TRUE(shortFile.error.contains("1086") && shortFile.error.contains("273"));
  const PictureLoad huge = LoadPicture(kSuite + "/b/reallybig.bmp");
  EXPECT_FALSE(huge.canvas);
  EXPECT_TRUE(huge.error.contains("too large")) << huge.error.toStdString();
}

}  // namespace
}  // namespace tessivar::platform::qt
