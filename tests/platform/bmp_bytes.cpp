/*
 * Builds BMP files in memory and writes them to disk. The info header and palette are assembled
 * first because the file header, which precedes them, holds a total size and pixel offset computed
 * from their lengths. Shifts split each value low byte first, whatever the host's byte order.
 */
#include "tests/platform/bmp_bytes.h"

#include <QFile>

namespace tessivar::platform::qt::testing {
namespace {

void Put16(QByteArray& out, std::uint32_t value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Blue, green, red: a 24-bit pixel, and a palette entry without its reserved byte.
void Put24(QByteArray& out, std::uint32_t rgb) {
  out.append(static_cast<char>(rgb & 0xFF));
  out.append(static_cast<char>((rgb >> 8) & 0xFF));
  out.append(static_cast<char>((rgb >> 16) & 0xFF));
}

}  // namespace

QByteArray BmpBytes(const BmpFields& fields) {
  QByteArray info;
  Put32(info, fields.infoHeaderSize);
  Put32(info, static_cast<std::uint32_t>(fields.width));
  Put32(info, static_cast<std::uint32_t>(fields.height));
  Put16(info, 1);  // planes
  Put16(info, fields.bits);
  Put32(info, fields.compression);
  Put32(info, static_cast<std::uint32_t>(fields.pixels.size()));
  Put32(info, 2835);  // 72 dpi, both ways
  Put32(info, 2835);
  Put32(info, fields.colorsUsed);
  Put32(info, 0);  // colours important
  // Comes after the last field, so a size of 124 adds 84 zero bytes and 12 keeps only size, width
  // and height.
  info.resize(fields.infoHeaderSize, '\0');
  QByteArray palette;
  for (const std::uint32_t color : fields.palette) {
    Put24(palette, color);
    palette.append('\0');
  }
  const std::int64_t natural = 14 + info.size() + palette.size();
  // A given offset changes only the header field; the pixels still follow the palette directly. A
  // 40-byte header without palette defaults to 54.
  const std::int64_t offset = fields.pixelOffset >= 0 ? fields.pixelOffset : natural;
  QByteArray out("BM");
  Put32(out, static_cast<std::uint32_t>(natural + fields.pixels.size()));
  Put32(out, 0);  // reserved
  Put32(out, static_cast<std::uint32_t>(offset));
  return out + info + palette + fields.pixels;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  // A failed open or short write yields an empty path.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

QByteArray Rgb24Rows(std::int32_t width, std::int32_t rows, std::uint32_t color) {
  QByteArray out;
  // Width 3 makes 9 bytes plus 3 of padding; for width 4 the outer remainder turns 4 into 0.
  const int padding = (4 - (width * 3) % 4) % 4;
  for (std::int32_t y = 0; y < rows; ++y) {
    for (std::int32_t x = 0; x < width; ++x) Put24(out, color);
    out.append(padding, '\0');
  }
  return out;
}

}  // namespace tessivar::platform::qt::testing
