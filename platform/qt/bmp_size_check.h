// What a BMP header declares, read the way Qt's decoder reads it, before Qt decodes the
// file: Qt leaves the rows missing from a truncated uncompressed BMP unwritten instead
// of refusing it, and the declared size tells a picture too large for memory, or too
// large for its run-length data, before anything is allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessivar::platform::qt {

// Bytes of a file's start that ReadBmpLayout needs at most (the bit-field masks of a
// 64-byte header end at byte 90).
inline constexpr std::size_t kBmpHeaderBytes = 96;

enum class BmpPixelData {
  kUncompressed,  // rows of a fixed stride (plain or bit fields)
  kRunLength,     // RLE4 or RLE8
};

// The masks of a bit-field picture, as Qt reads them: after a 40- or 64-byte header,
// inside a larger one (with alpha).
struct BmpMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;

  friend bool operator==(const BmpMasks&, const BmpMasks&) = default;
};

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whatever their order
  bool topDown = false;     // the first row in the file is the top one
  std::uint32_t bitsPerPixel = 0;
  BmpPixelData pixelData = BmpPixelData::kUncompressed;
  bool bitFields = false;
  // Set for bit-field pictures whose masks lie within the bytes read.
  std::optional<BmpMasks> masks{};
  // The horizontal resolution the header records, 0 where it records none.
  std::int32_t dotsPerMetre = 0;
  // Where Qt starts reading pixels: the declared offset, or the end of the header,
  // masks and palette when the offset points inside them.
  std::int64_t pixelStart = 0;
  // pixelStart + row stride * height, for uncompressed pixel data; 0 otherwise.
  std::int64_t declaredBytes = 0;
};

// The layout declared by the first bytes of a file (up to kBmpHeaderBytes); nothing
// when they are not a BMP header Qt decodes, which leaves the file to Qt to refuse.
// Header sizes other than 40, 64, 108 and 124 are read as the 12-byte OS/2 header, as
// Qt reads them.
std::optional<BmpLayout> ReadBmpLayout(std::span<const std::uint8_t> header);

// Most pixels a byte of run-length data can give: a run of 255 pixels takes 2 bytes.
// Pictures left mostly unwritten by skip and end codes are beyond this and refused.
inline constexpr std::int64_t kMaxPixelsPerRunLengthByte = 128;

}  // namespace tessivar::platform::qt
