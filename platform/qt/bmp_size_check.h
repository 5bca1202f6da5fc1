// What the BMP file header declares, read before Qt decodes the file: Qt fills the rows
// missing from a truncated uncompressed BMP with zeros instead of refusing it, and the
// declared size tells a picture too large for memory before anything is allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessivar::platform::qt {

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whatever their order
  // Pixel data offset + row stride * height, for uncompressed pixel data; 0 otherwise.
  std::int64_t declaredBytes = 0;
};

// The layout declared by the first bytes of a file (at least 30 are needed); nothing
// when they are not a BMP header this check understands, which leaves the file to Qt.
std::optional<BmpLayout> ReadBmpLayout(std::span<const std::uint8_t> header);

}  // namespace tessivar::platform::qt
