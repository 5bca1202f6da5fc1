#include "platform/qt/bmp_size_check.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tessivar::platform::qt {
namespace {

// Offsets of the BMP file header and of the info header that follows it.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit width and height
constexpr std::uint32_t kV4HeaderSize = 108;   // masks inside the header from here on
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}
std::int64_t S16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(U16(b, at));
}
std::int64_t S32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

// The header sizes Qt reads in full; it reads every other size as the 12-byte header.
bool FullInfoHeader(std::uint32_t size) {
  return size == 40 || size == 64 || size == kV4HeaderSize || size == 124;
}

struct InfoHeader {
  std::uint32_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for top-down rows
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = kCompressionRgb;
  std::int32_t dotsPerMetre = 0;
  std::uint32_t colorsUsed = 0;
};

std::optional<InfoHeader> ReadInfoHeader(std::span<const std::uint8_t> b) {
  InfoHeader info;
  info.size = U32(b, kHeaderSizeAt);
  if (FullInfoHeader(info.size)) {
    if (b.size() < 50) return std::nullopt;
    info.width = S32(b, kWidthAt);
    info.height = S32(b, kWidthAt + 4);
    info.planes = U16(b, kWidthAt + 8);
    info.bits = U16(b, kWidthAt + 10);
    info.compression = U32(b, kWidthAt + 12);
    info.dotsPerMetre = static_cast<std::int32_t>(S32(b, kWidthAt + 20));
    info.colorsUsed = U32(b, kWidthAt + 28);
  } else {
    info.width = S16(b, kWidthAt);
    info.height = S16(b, kWidthAt + 2);
    info.planes = U16(b, kWidthAt + 4);
    info.bits = U16(b, kWidthAt + 6);
  }
  return info;
}

// The bit depths and compressions Qt decodes; it refuses every other header.
bool DecodedByQt(const InfoHeader& info) {
  if (info.planes != 1 || info.width <= 0 || info.height == 0 ||
      info.height == std::numeric_limits<std::int32_t>::min()) {
    return false;
  }
  if (info.bits <= 8 && info.colorsUsed > 256) return false;
  switch (info.compression) {
    case kCompressionRgb:
      return info.bits == 1 || info.bits == 4 || info.bits == 8 || info.bits == 16 ||
             info.bits == 24 || info.bits == 32;
    case kCompressionRle8:
      return info.bits == 8;
    case kCompressionRle4:
      return info.bits == 4;
    case kCompressionBitFields:
      return info.bits == 16 || info.bits == 32;
    default:
      return false;
  }
}

// Where Qt has read to when it reaches the pixels without seeking: the header, the
// three masks a bit-field picture keeps after a short header, then the palette.
std::int64_t EndOfHeaderAndPalette(const InfoHeader& info) {
  std::int64_t end = kFileHeaderSize + info.size;
  if (info.compression == kCompressionBitFields && info.size < kV4HeaderSize) end += 12;
  if (info.bits <= 8) {
    const std::int64_t colors = info.colorsUsed != 0 ? info.colorsUsed : (1 << info.bits);
    end += colors * (info.size == kCoreHeaderSize ? 3 : 4);
  }
  return end;
}

// start + stride * rows, saturated instead of overflowing for absurd headers.
std::int64_t DeclaredBytes(std::int64_t start, std::int64_t width, std::uint32_t bits,
                           std::int64_t rows) {
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (stride > (kMax - start) / rows) return kMax;
  return start + stride * rows;
}

// Where Qt reads the masks of a bit-field picture: inside a header of 108 bytes or more
// (with alpha), else right after the header (without).
std::optional<BmpMasks> ReadMasks(std::span<const std::uint8_t> b, const InfoHeader& info) {
  const std::size_t at =
      info.size >= kV4HeaderSize ? kFileHeaderSize + 40 : kFileHeaderSize + info.size;
  const bool withAlpha = info.size >= kV4HeaderSize;
  if (b.size() < at + (withAlpha ? 16 : 12)) return std::nullopt;
  return BmpMasks{U32(b, at), U32(b, at + 4), U32(b, at + 8), withAlpha ? U32(b, at + 12) : 0};
}

}  // namespace

std::optional<BmpLayout> ReadBmpLayout(std::span<const std::uint8_t> header) {
  if (header.size() < 26 || header[0] != 'B' || header[1] != 'M') return std::nullopt;
  const std::optional<InfoHeader> info = ReadInfoHeader(header);
  if (!info || !DecodedByQt(*info)) return std::nullopt;
  BmpLayout layout;
  layout.width = info->width;
  layout.height = std::llabs(info->height);
  layout.topDown = info->height < 0;
  layout.bitsPerPixel = info->bits;
  layout.bitFields = info->compression == kCompressionBitFields;
  if (layout.bitFields) layout.masks = ReadMasks(header, *info);
  layout.dotsPerMetre = info->dotsPerMetre;
  layout.pixelData = info->compression == kCompressionRle8 || info->compression == kCompressionRle4
                         ? BmpPixelData::kRunLength
                         : BmpPixelData::kUncompressed;
  // Qt seeks to the declared offset only when it lies beyond what it has read already.
  layout.pixelStart = std::max(S32(header, kPixelOffsetAt), EndOfHeaderAndPalette(*info));
  if (layout.pixelData == BmpPixelData::kUncompressed) {
    layout.declaredBytes =
        DeclaredBytes(layout.pixelStart, layout.width, info->bits, layout.height);
  }
  return layout;
}

}  // namespace tessivar::platform::qt
