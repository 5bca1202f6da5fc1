#include "platform/qt/bmp_size_check.h"

#include <cstdlib>
#include <limits>

namespace tessivar::platform::qt {
namespace {

// Offsets of the BMP file header and of the info header that follows it.
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit width and height
constexpr std::uint32_t kOs22HeaderSize = 64;  // OS/2 2.x: 3 and 4 mean Huffman and RLE24
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitFields = 3;
constexpr std::uint32_t kCompressionAlphaBitFields = 6;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}
std::int64_t S32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

bool KnownBitCount(std::uint32_t bits) {
  switch (bits) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
    case 64:
      return true;
    default:
      return false;
  }
}

bool Uncompressed(std::uint32_t headerSize, std::uint32_t compression) {
  if (compression == kCompressionRgb) return true;
  if (headerSize == kOs22HeaderSize) return false;
  return compression == kCompressionBitFields || compression == kCompressionAlphaBitFields;
}

// offset + stride * rows, saturated instead of overflowing for absurd headers.
std::int64_t DeclaredBytes(std::int64_t offset, std::int64_t width, std::uint32_t bits,
                           std::int64_t rows) {
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (rows > 0 && stride > (kMax - offset) / rows) return kMax;
  return offset + stride * rows;
}

}  // namespace

std::optional<BmpLayout> ReadBmpLayout(std::span<const std::uint8_t> header) {
  if (header.size() < 26 || header[0] != 'B' || header[1] != 'M') return std::nullopt;
  const std::uint32_t headerSize = U32(header, kHeaderSizeAt);
  BmpLayout layout;
  std::uint32_t bits = 0;
  std::uint32_t compression = kCompressionRgb;
  if (headerSize == kCoreHeaderSize) {
    layout.width = U16(header, kWidthAt);
    layout.height = U16(header, kWidthAt + 2);
    bits = U16(header, kWidthAt + 6);
  } else if (headerSize >= 16 && header.size() >= 30) {
    layout.width = S32(header, kWidthAt);
    layout.height = std::llabs(S32(header, kWidthAt + 4));
    bits = U16(header, kWidthAt + 10);
    if (headerSize >= 20 && header.size() >= 34) compression = U32(header, kWidthAt + 12);
  } else {
    return std::nullopt;
  }
  if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
  if (KnownBitCount(bits) && Uncompressed(headerSize, compression)) {
    layout.declaredBytes =
        DeclaredBytes(U32(header, kPixelOffsetAt), layout.width, bits, layout.height);
  }
  return layout;
}

}  // namespace tessivar::platform::qt
