// BMP files spelled out byte by byte, for the loader's tests: a file header, a 40-byte
// (or any other size of) info header, a palette and pixel data, each field where the
// format puts it, so a test can set any field to a hostile value.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace tessivar::platform::qt::testing {

struct BmpFields {
  std::int32_t width = 4;
  std::int32_t height = 4;  // negative: rows top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;  // 0 plain, 1 RLE8, 2 RLE4
  std::uint32_t colorsUsed = 0;
  std::uint32_t infoHeaderSize = 40;
  // Where the file header says the pixels start; by default right after the palette.
  std::int64_t pixelOffset = -1;
  std::vector<std::uint32_t> palette{};  // 0x00RRGGBB
  QByteArray pixels{};                   // the pixel data as it goes into the file
};

// The whole file. An info header size other than 40 keeps the 40-byte fields and pads
// or cuts the header to that size.
QByteArray BmpBytes(const BmpFields& fields);

// Writes `bytes` to the file `name` in `dir`; its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// Rows of a 24-bit picture (bottom row first, each padded to 4 bytes), every pixel
// `color` 0x00RRGGBB.
QByteArray Rgb24Rows(std::int32_t width, std::int32_t rows, std::uint32_t color);

}  // namespace tessivar::platform::qt::testing
