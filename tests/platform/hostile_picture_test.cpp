// The loader against hostile files: reads that fail or end early, files that are no
// regular file, headers that mean something else to Qt than they seem to, pixels the
// decoder never writes, size bombs, the pixel limit and the memory gate.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/picture_loader.h"
#include "tests/platform/bmp_bytes.h"
#include "tests/support/open_watch.h"

namespace tessivar::platform::qt {
namespace {

using testing::BmpBytes;
using testing::BmpFields;
using testing::Rgb24Rows;

constexpr std::uint32_t kDarkBlue = 0x0A141E;  // red 10, green 20, blue 30
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr core::ColorWord kDarkBlueWord = 0x001E140A;  // red in the low byte
constexpr core::ColorWord kWhiteWord = 0x00FFFFFF;
constexpr core::ColorWord kGreenWord = 0x0000FF00;
constexpr core::ColorWord kStale = 0x00ABCDEF;  // what an earlier picture left behind

class HostilePictureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }

  QTemporaryDir dir_;
};

std::vector<core::ColorWord> StaleSpare() {
  return std::vector<core::ColorWord>(std::size_t{1} << 16, kStale);
}

void ExpectRefused(const PictureLoad& load, const QString& path, const QString& reason) {
  EXPECT_FALSE(load.canvas);
  EXPECT_TRUE(load.error.contains(path)) << load.error.toStdString();
  EXPECT_TRUE(load.error.contains(reason)) << load.error.toStdString();
}

// A reader whose file fails with EIO, or ends, at byte `limit`.
enum class Fault { kInputOutputError, kEndsEarly };

ReadAt FaultAt(std::int64_t limit, Fault fault) {
  return [limit, fault](int fd, void* buffer, std::size_t count, std::int64_t offset) {
    if (offset >= limit) {
      if (fault == Fault::kEndsEarly) return std::int64_t{0};
      errno = EIO;
      return std::int64_t{-1};
    }
    const auto allowed = static_cast<std::size_t>(limit - offset);
    return SystemReadAt(fd, buffer, std::min(count, allowed), offset);
  };
}

TEST_F(HostilePictureTest, AReadThatFailsOrEndsEarlyFailsThePictureByName) {
  // Larger than the read-ahead block, so faults fall before, inside and after it.
  QImage image(700, 600, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 90));
  }
  const QString path = dir_.filePath("large.bmp");
  ASSERT_TRUE(image.save(path, "BMP"));
  const std::int64_t size = QFileInfo(path).size();
  ASSERT_GT(size, std::int64_t{1} << 20);
  for (const std::int64_t limit : {std::int64_t{0}, std::int64_t{40}, std::int64_t{64},
                                   std::int64_t{1} << 20, size / 2, size - 1}) {
    for (const Fault fault : {Fault::kInputOutputError, Fault::kEndsEarly}) {
      SCOPED_TRACE(::testing::Message()
                   << "fault at byte " << limit << ", kind " << static_cast<int>(fault));
      // The spare holds an earlier picture's pixels, as in a batch.
      std::vector<core::ColorWord> spare(700 * 600, kStale);
      const PictureLoad load = LoadPicture(
          path, LoadOptions{.spare = std::move(spare), .readAt = FaultAt(limit, fault)});
      ExpectRefused(load, path, QStringLiteral("at byte %1").arg(limit));
      EXPECT_TRUE(load.error.contains(fault == Fault::kEndsEarly ? "ended" : "Input/output error"))
          << load.error.toStdString();
    }
  }
  const PictureLoad whole =
      LoadPicture(path, LoadOptions{.readAt = FaultAt(size, Fault::kInputOutputError)});
  ASSERT_TRUE(whole.canvas) << whole.error.toStdString();
  EXPECT_EQ(whole.canvas->Get(699, 599), core::MakeColorWord(699 % 256, 599 % 256, 90));
}

TEST_F(HostilePictureTest, WhatIsNoRegularFileIsRefusedWithoutBlocking) {
  const QString picture = Write("real.bmp", BmpBytes({.pixels = Rgb24Rows(4, 4, kWhite)}));
  const QString fifo = dir_.filePath("fifo.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.bmp"));
  ASSERT_TRUE(QFile::link(fifo, dir_.filePath("to-fifo.bmp")));
  ASSERT_TRUE(QFile::link(picture, dir_.filePath("to-real.bmp")));
  // Refused before any open, which could block on the FIFO or act on a device.
  tessivar::testing::OpenWatch fifoWatch(QFile::encodeName(fifo).toStdString());
  ASSERT_TRUE(fifoWatch.Watching());
  for (const QString& path : {fifo, dir_.filePath("folder.bmp"), dir_.filePath("to-fifo.bmp"),
                              QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    ExpectRefused(LoadPicture(path), path, "it is not a regular file");
  }
  EXPECT_FALSE(fifoWatch.SawOpen()) << "the FIFO was opened";
  // A link to a regular file is read through.
  const PictureLoad linked = LoadPicture(dir_.filePath("to-real.bmp"));
  ASSERT_TRUE(linked.canvas) << linked.error.toStdString();
  EXPECT_EQ(linked.canvas->Get(3, 3), kWhiteWord);
}

// A 4 x 3 RLE8 picture that writes three pixels of its bottom row, skips the middle row
// with a delta code and ends with the end-of-bitmap code after one pixel of the top row.
QByteArray SkippingRle8() {
  const char data[] = {2, 1,        // bottom row: two pixels of index 1
                       0, 0,        // end of line
                       0, 2, 2, 1,  // delta: two to the right, one row up
                       1, 2,        // one pixel of index 2 at x = 2 of the top row
                       0, 1};       // end of bitmap
  return BmpBytes({.width = 4,
                   .height = 3,
                   .bits = 8,
                   .compression = 1,
                   .colorsUsed = 3,
                   .palette = {kDarkBlue, kWhite, kGreen},
                   .pixels = QByteArray(data, sizeof data)});
}

TEST_F(HostilePictureTest, PixelsTheDecoderSkipsAreIndexZeroWhateverTheSpareHeld) {
  const QString path = Write("skipping.bmp", SkippingRle8());
  // Top row first: the top row has only x = 2 written, the middle row nothing.
  const std::vector<core::ColorWord> expected = {
      kDarkBlueWord, kDarkBlueWord, kGreenWord,    kDarkBlueWord,  // top
      kDarkBlueWord, kDarkBlueWord, kDarkBlueWord, kDarkBlueWord,  // middle
      kWhiteWord,    kWhiteWord,    kDarkBlueWord, kDarkBlueWord,  // bottom
  };
  for (const bool dirty : {false, true}) {
    SCOPED_TRACE(dirty ? "dirty spare" : "no spare");
    const PictureLoad load =
        LoadPicture(path, dirty ? StaleSpare() : std::vector<core::ColorWord>{});
    ASSERT_TRUE(load.canvas) << load.error.toStdString();
    const auto pixels = load.canvas->Pixels();
    EXPECT_EQ(std::vector<core::ColorWord>(pixels.begin(), pixels.end()), expected);
  }
}

// A decoder plugin of a format only the tests know (half_rows_plugin/) decodes 8 x 6
// pixels of 32 bits straight into the canvas's buffer, reports success and writes the
// upper three rows alone: the others read black, not what the spare held.
TEST_F(HostilePictureTest, RowsAPluginLeavesUnwrittenAreBlackWhateverTheSpareHeld) {
  QCoreApplication::addLibraryPath(QStringLiteral(TESSIVAR_TEST_PLUGINS));
  const QString path = Write("half.rows", QByteArray("HALFROWS"));
  ASSERT_EQ(QImageReader(path).format(), QByteArray("halfrows")) << "the test plugin is not found";
  constexpr core::ColorWord kWritten = 0x00604020;  // the plugin's red 0x20, green 0x40
  for (const bool dirty : {false, true}) {
    SCOPED_TRACE(dirty ? "dirty spare" : "no spare");
    const PictureLoad load =
        LoadPicture(path, dirty ? StaleSpare() : std::vector<core::ColorWord>{});
    ASSERT_TRUE(load.canvas) << load.error.toStdString();
    ASSERT_EQ(load.canvas->Width(), 8);
    ASSERT_EQ(load.canvas->Height(), 6);
    for (std::int32_t y = 0; y < 6; ++y) {
      for (std::int32_t x = 0; x < 8; ++x) {
        ASSERT_EQ(load.canvas->Get(x, y), y < 3 ? kWritten : 0u) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

struct HeaderCase {
  const char* name;
  QByteArray bytes;
  const char* reason;  // empty: the file is accepted
};

// Width 0xFFFF0004 and height 0x00180001 read, as the 12-byte header Qt takes a 20-byte
// one for, as width 4, height -1 (one top-down row), 1 plane, 24 bits.
BmpFields TwentyByteHeader(int pixelBytes) {
  return {.width = static_cast<std::int32_t>(0xFFFF0004u),
          .height = 0x00180001,
          .infoHeaderSize = 20,
          .pixels = Rgb24Rows(4, 1, kWhite).left(pixelBytes)};
}

TEST_F(HostilePictureTest, TheHeaderIsReadAsQtReadsIt) {
  const HeaderCase cases[] = {
      // The offset points into the header: Qt reads the rows from after it, so two of
      // the four rows are missing.
      {"offset-in-header", BmpBytes({.pixelOffset = 20, .pixels = Rgb24Rows(4, 2, kWhite)}),
       "the header declares 102 bytes, the file has 78"},
      {"offset-in-palette",
       BmpBytes({.bits = 8,
                 .colorsUsed = 4,
                 .pixelOffset = 54,
                 .palette = {kDarkBlue, kWhite, kGreen, kWhite},
                 .pixels = QByteArray(8, '\1')}),
       "the header declares 86 bytes, the file has 78"},
      // The 43-byte file of a 20-byte header: its one row needs 12 bytes, 9 are there.
      {"20-byte-header-cut", BmpBytes(TwentyByteHeader(9)),
       "the header declares 46 bytes, the file has 43"},
      {"20-byte-header-whole", BmpBytes(TwentyByteHeader(12)), ""},
      {"top-down-cut", BmpBytes({.width = 4, .height = -4, .pixels = Rgb24Rows(4, 3, kWhite)}),
       "the header declares 102 bytes, the file has 90"},
      {"top-down-whole", BmpBytes({.width = 4, .height = -4, .pixels = Rgb24Rows(4, 4, kWhite)}),
       ""},
  };
  ASSERT_EQ(cases[2].bytes.size(), 43);
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QString(c.name) + ".bmp", c.bytes);
    const PictureLoad load = LoadPicture(path, StaleSpare());
    if (std::string(c.reason).empty()) {
      ASSERT_TRUE(load.canvas) << load.error.toStdString();
      const auto pixels = load.canvas->Pixels();
      EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kWhiteWord),
                std::ptrdiff_t{load.canvas->Width()} * load.canvas->Height());
    } else {
      ExpectRefused(load, path, c.reason);
    }
  }
}

TEST_F(HostilePictureTest, ATopDownPictureKeepsItsFirstRowOnTop) {
  const QByteArray rows = Rgb24Rows(3, 1, 0xFF0000) + Rgb24Rows(3, 1, kGreen);
  const QString path = Write("top-down.bmp", BmpBytes({.width = 3, .height = -2, .pixels = rows}));
  const PictureLoad load = LoadPicture(path, StaleSpare());
  ASSERT_TRUE(load.canvas) << load.error.toStdString();
  EXPECT_EQ(load.canvas->Get(0, 0), core::MakeColorWord(255, 0, 0));
  EXPECT_EQ(load.canvas->Get(2, 1), kGreenWord);
}

TEST(PixelLimit, HoldsAtExactlyTwoToTheTwentyEighth) {
  struct Case {
    std::int64_t width;
    std::int64_t height;
    bool within;
  };
  constexpr std::int64_t kLimit = std::int64_t{1} << 28;
  for (const Case& c :
       {Case{16384, 16384, true}, Case{16385, 16384, false}, Case{16384, 16385, false},
        Case{kLimit, 1, true}, Case{kLimit + 1, 1, false}, Case{1, kLimit, true},
        Case{1, kLimit + 1, false}, Case{0, 5, false}, Case{5, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(WithinPixelLimit(c.width, c.height), c.within);
  }
}

TEST_F(HostilePictureTest, HeadersAtThePixelLimitAreJudgedOnBothSides) {
  // Both files hold no pixels: one exactly at the limit passes the size test and is
  // refused for its missing rows, the next one is too large.
  const QString atLimit = Write("at-limit.bmp", BmpBytes({.width = 16384, .height = 16384}));
  ExpectRefused(LoadPicture(atLimit), atLimit, "ends before its pixel rows");
  const QString beyond = Write("beyond.bmp", BmpBytes({.width = 16384, .height = -16385}));
  ExpectRefused(LoadPicture(beyond), beyond, "too large (16384 x 16385 pixels");
}

BmpFields Rle8Runs(std::int32_t width, QByteArray data) {
  return {.width = width,
          .height = 1,
          .bits = 8,
          .compression = 1,
          .colorsUsed = 2,
          .palette = {kDarkBlue, kWhite},
          .pixels = std::move(data)};
}

TEST_F(HostilePictureTest, RunLengthDataTooShortForItsSizeIsRefused) {
  // A 64-byte file declaring 16384 x 16384 pixels, ended at once.
  BmpFields bomb = Rle8Runs(16384, QByteArray("\0\1", 2));
  bomb.height = 16384;
  const QString bombPath = Write("bomb.bmp", BmpBytes(bomb));
  ASSERT_EQ(QFileInfo(bombPath).size(), 64);
  ExpectRefused(LoadPicture(bombPath), bombPath,
                "its 2 bytes of run-length data cannot hold the 16384 x 16384 pixels");

  // Two runs of 255 and the end code in 6 bytes: 6 bytes may declare 768 pixels, not 769.
  const QByteArray runs("\xFF\1\xFF\1\0\1", 6);
  const QString fits = Write("fits.bmp", BmpBytes(Rle8Runs(768, runs)));
  const PictureLoad load = LoadPicture(fits, StaleSpare());
  ASSERT_TRUE(load.canvas) << load.error.toStdString();
  EXPECT_EQ(load.canvas->Get(509, 0), kWhiteWord);
  EXPECT_EQ(load.canvas->Get(510, 0), kDarkBlueWord);  // never written: index 0
  EXPECT_EQ(load.canvas->Get(767, 0), kDarkBlueWord);
  const QString beyond = Write("beyond.bmp", BmpBytes(Rle8Runs(769, runs)));
  ExpectRefused(LoadPicture(beyond), beyond, "cannot hold the 769 x 1 pixels");
}

// A gate that answers as told and records what it was asked.
class ScriptedGate final : public MemoryGate {
 public:
  bool TryEnter(const PictureMemory& memory) override {
    asked.push_back("try " + Figures(memory));
    return tryAnswer;
  }
  bool Enter(const PictureMemory& memory) override {
    asked.push_back("enter " + Figures(memory));
    return enterAnswer;
  }

  bool tryAnswer = true;
  bool enterAnswer = true;
  std::vector<std::string> asked;

 private:
  static std::string Figures(const PictureMemory& memory) {
    return std::to_string(memory.canvasBytes) + " " + std::to_string(memory.decodeBytes);
  }
};

TEST_F(HostilePictureTest, TheMemoryGateIsAskedBeforeThePictureIsDecoded) {
  // 5 x 3: a canvas of 60 bytes; the 8-bit one also needs Qt's image, 8 bytes a row.
  const QString rgb =
      Write("rgb.bmp", BmpBytes({.width = 5, .height = 3, .pixels = Rgb24Rows(5, 3, kWhite)}));
  const QString indexed = Write("indexed.bmp", BmpBytes({.width = 5,
                                                         .height = 3,
                                                         .bits = 8,
                                                         .colorsUsed = 2,
                                                         .palette = {kDarkBlue, kWhite},
                                                         .pixels = QByteArray(24, '\1')}));
  struct Case {
    QString path;
    bool tryAnswer;
    bool enterAnswer;
    std::vector<std::string> asked;
    bool loaded;
  };
  const Case cases[] = {
      {rgb, true, true, {"try 60 0"}, true},
      {rgb, false, true, {"try 60 0", "enter 60 0"}, true},
      {rgb, false, false, {"try 60 0", "enter 60 0"}, false},
      {indexed, true, true, {"try 60 24"}, true},
      {indexed, false, false, {"try 60 24", "enter 60 24"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.back() + (c.loaded ? " loads" : " refuses"));
    ScriptedGate gate;
    gate.tryAnswer = c.tryAnswer;
    gate.enterAnswer = c.enterAnswer;
    const PictureLoad load =
        LoadPicture(c.path, LoadOptions{.spare = StaleSpare(), .memoryGate = &gate});
    EXPECT_EQ(gate.asked, c.asked);
    if (c.loaded) {
      ASSERT_TRUE(load.canvas) << load.error.toStdString();
      EXPECT_EQ(load.canvas->Get(4, 2), kWhiteWord);
    } else {
      ExpectRefused(load, c.path, "not enough memory");
    }
  }
}

TEST_F(HostilePictureTest, PixelsTheDecoderSkipsNeverShowFreedMemory) {
  // 300 x 200, one run of 7 pixels, then the end of the bitmap. Qt's image of 60,000
  // bytes comes from the heap, where a block of the same size was just freed.
  BmpFields fields = Rle8Runs(300, QByteArray("\x07\x01\x00\x01", 4));
  fields.height = 200;
  fields.pixels.append(QByteArray(500, '\0'));  // room enough for the declared size
  const QString path = Write("early-end.bmp", BmpBytes(fields));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    {
      std::vector<std::uint8_t> junk(300 * 200, 0x01);
      static_cast<void>(junk.data());
    }
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.canvas) << load.error.toStdString();
    const auto pixels = load.canvas->Pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kWhiteWord), 7);
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
