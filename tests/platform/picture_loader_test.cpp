// The loader on pictures made here: colour words in the canvas layout, truncated BMPs
// refused, files that are no picture refused with a message naming them.
#include "platform/qt/picture_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/bmp_bytes.h"

namespace tessivar::platform::qt {
namespace {

// A picture with a different colour at every pixel, so a flipped or shifted row shows.
QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 6, y * 9, (x + y) * 3));
  }
  return image;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void ExpectSamePixels(const core::PictureCanvas& canvas, const QImage& image) {
  ASSERT_EQ(canvas.Width(), image.width());
  ASSERT_EQ(canvas.Height(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_EQ(canvas.Get(x, y), core::MakeColorWord(static_cast<std::uint8_t>(qRed(p)),
                                                      static_cast<std::uint8_t>(qGreen(p)),
                                                      static_cast<std::uint8_t>(qBlue(p))))
          << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(PictureLoader, ColourWordsHoldRedLowAndNoAlpha) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0x00112233u);  // fully transparent: the colour still counts
  image.setPixel(1, 0, 0x80A0B0C0u);
  image.setPixel(0, 1, 0xFFFF0000u);
  image.setPixel(1, 1, 0xFF0000FFu);
  const QString path = dir.filePath("alpha.png");
  ASSERT_TRUE(image.save(path));
  const PictureLoad load = LoadPicture(path);
  ASSERT_TRUE(load.canvas) << load.error.toStdString();
  EXPECT_EQ(load.canvas->Get(0, 0), 0x00332211u);
  EXPECT_EQ(load.canvas->Get(1, 0), 0x00C0B0A0u);
  EXPECT_EQ(load.canvas->Get(0, 1), 0x000000FFu);
  EXPECT_EQ(load.canvas->Get(1, 1), 0x00FF0000u);
}

TEST(PictureLoader, DecodesIntoASpareBufferWhateverItHeld) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage image = Gradient(37, 23);
  // A 24-bit BMP (decoded straight into the buffer) and a PNG with alpha (converted).
  for (const char* name : {"spare.bmp", "spare.png"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    ASSERT_TRUE(
        (std::string(name).ends_with(".png") ? image.convertToFormat(QImage::Format_ARGB32) : image)
            .save(path));
    // Larger than needed and full of stale colours, as a buffer of an earlier picture.
    for (const std::size_t spareSize : {std::size_t{0}, std::size_t{10}, std::size_t{5000}}) {
      std::vector<core::ColorWord> spare(spareSize, 0x00ABCDEFu);
      const PictureLoad load = LoadPicture(path, std::move(spare));
      ASSERT_TRUE(load.canvas) << load.error.toStdString();
      ExpectSamePixels(*load.canvas, image);
    }
  }
}

struct TruncationCase {
  const char* name;
  QImage::Format format;  // Qt writes 24-, 8- and 1-bit BMPs for these
};

TEST(PictureLoader, UncompressedBmpShorterThanItsHeaderIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const TruncationCase& c : {TruncationCase{"rgb24", QImage::Format_RGB32},
                                  TruncationCase{"pal8", QImage::Format_Indexed8},
                                  TruncationCase{"pal1", QImage::Format_Mono}}) {
    SCOPED_TRACE(c.name);
    const QImage image = Gradient(37, 23).convertToFormat(c.format);
    const QString whole = dir.filePath(QString(c.name) + ".bmp");
    ASSERT_TRUE(image.save(whole, "BMP"));
    const PictureLoad full = LoadPicture(whole);
    ASSERT_TRUE(full.canvas) << full.error.toStdString();
    ExpectSamePixels(*full.canvas, image);

    const QByteArray bytes = ReadAll(whole);
    // Trailing bytes beyond the rows are harmless.
    const QString longer = dir.filePath(QString(c.name) + "-longer.bmp");
    WriteAll(longer, bytes + QByteArray(7, '\0'));
    EXPECT_TRUE(LoadPicture(longer).canvas);
    // The pixel data offset: bytes 10-13, little-endian; these files keep it below 64 KiB.
    const qsizetype pixelOffset = static_cast<std::uint8_t>(bytes[10]) +
                                  qsizetype{256} * static_cast<std::uint8_t>(bytes[11]);
    for (const qsizetype cut : {bytes.size() - 1, (bytes.size() + pixelOffset) / 2, pixelOffset}) {
      SCOPED_TRACE(cut);
      const QString path = dir.filePath(QString("%1-%2.bmp").arg(c.name).arg(cut));
      WriteAll(path, bytes.left(cut));
      const PictureLoad load = LoadPicture(path);
      EXPECT_FALSE(load.canvas);
      EXPECT_TRUE(load.error.contains(path)) << load.error.toStdString();
      EXPECT_TRUE(load.error.contains("ends before its pixel rows")) << load.error.toStdString();
    }
  }
}

// Rows of 37 pixels at every depth need padding to 4 bytes, so a file one byte short
// of its padded rows is refused for what its header declares, before any decoding.
TEST(PictureLoader, ATruncatedBmpIsRefusedForItsPaddedRows) {
  struct Case {
    std::uint16_t bits;
    std::uint32_t colours;  // palette entries, 4 bytes each after the 54 of the headers
    std::int64_t declared;  // worked by hand: where the pixels start + stride x 23 rows
  };
  const Case cases[] = {
      {1, 2, 62 + 8 * 23},     // 37 bits: 5 bytes, padded to 8
      {4, 16, 118 + 20 * 23},  // 148 bits: 19 bytes, padded to 20
      {8, 4, 70 + 40 * 23},    // 37 bytes, padded to 40
      {16, 0, 54 + 76 * 23},   // 74 bytes, padded to 76
      {24, 0, 54 + 112 * 23},  // 111 bytes, padded to 112
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    const QByteArray bytes = testing::BmpBytes(
        {.width = 37,
         .height = 23,
         .bits = c.bits,
         .colorsUsed = c.colours,
         .palette = std::vector<std::uint32_t>(c.colours, 0x00808080u),
         .pixels = QByteArray(static_cast<qsizetype>(c.declared) - 54 - 4 * c.colours, '\0')});
    ASSERT_EQ(bytes.size(), c.declared);
    const QString path = dir.filePath(QStringLiteral("short-%1.bmp").arg(c.bits));
    WriteAll(path, bytes.left(bytes.size() - 1));
    const PictureLoad load = LoadPicture(path);
    EXPECT_FALSE(load.canvas);
    const QString reason = QStringLiteral("the header declares %1 bytes, the file has %2")
                               .arg(c.declared)
                               .arg(c.declared - 1);
    EXPECT_TRUE(load.error.contains(reason)) << load.error.toStdString();
  }
}

TEST(PictureLoader, FilesThatAreNoPictureAreRefusedByName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WriteAll(dir.filePath("empty.bmp"), QByteArray());
  WriteAll(dir.filePath("text.bmp"), QByteArray("not a picture at all\n"));
  WriteAll(dir.filePath("header-only.bmp"), QByteArray("BM\x10\x00\x00\x00", 6));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
  for (const char* name :
       {"missing.bmp", "empty.bmp", "text.bmp", "header-only.bmp", "folder.bmp"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    const PictureLoad load = LoadPicture(path);
    EXPECT_FALSE(load.canvas);
    EXPECT_TRUE(load.error.contains(path)) << load.error.toStdString();
  }
  EXPECT_TRUE(LoadPicture(dir.filePath("missing.bmp")).error.contains("does not exist"));
}

}  // namespace
}  // namespace tessivar::platform::qt
