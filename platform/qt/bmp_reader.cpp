#include "platform/qt/bmp_reader.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "platform/qt/bmp_pixel_rows.h"

namespace tessivar::platform::qt {
namespace {

// Qt decodes every BMP of 16 bits and more into a 32-bit image, which it refuses (with
// its own words) beyond this width.
constexpr std::int64_t kWidestQtImage = (INT_MAX - 31) / 32;

// Masks that make a 32-bit bit-field pixel exactly a plain one.
bool PlainMasks(const BmpMasks& masks) {
  return masks.red == 0x00FF0000u && masks.green == 0x0000FF00u && masks.blue == 0x000000FFu &&
         (masks.alpha == 0 || masks.alpha == 0xFF000000u);
}

// Bytes read at once, into a buffer on the stack that stays in the cache while its rows
// are widened; a page more lets each read land at its file offset's place in a page,
// where the kernel copies from the page cache fastest.
constexpr std::int64_t kChunkBytes = std::int64_t{128} << 10;
constexpr std::int64_t kPage = 4096;
// File bytes a band takes at least, far more than handing it to another thread costs.
constexpr std::int64_t kMinBandBytes = std::int64_t{1} << 20;

// The rows as the file holds them.
struct Rows {
  const BmpLayout& layout;
  int fd;
  const ReadAt& readAt;
  std::span<core::ColorWord> pixels;
  std::int64_t bytesPerPixel;
  std::int64_t stride;  // bytes of a row in the file, padding included

  std::int64_t FileRowOf(std::int64_t y) const {
    return layout.topDown ? y : layout.height - 1 - y;
  }
  std::int64_t OffsetOf(std::int64_t fileRow) const { return layout.pixelStart + fileRow * stride; }
  core::ColorWord* Out(std::int64_t y, std::int64_t x) const {
    return pixels.data() + y * layout.width + x;
  }
  void Convert(const std::uint8_t* bytes, core::ColorWord* words, std::int64_t count) const {
    const auto n = static_cast<std::size_t>(count);
    if (bytesPerPixel == 3) {
      WidenBgr(bytes, words, n);
    } else {
      NarrowBgrx(bytes, words, n);
    }
  }
};

// A read buffer placed so that file offset `offset` falls at the same place in a page;
// room for a chunk (and a long row's padding) from any place in the first page.
struct alignas(kPage) ChunkBuffer {
  std::uint8_t bytes[kChunkBytes + 2 * kPage];

  std::uint8_t* At(std::int64_t offset) { return bytes + (offset & (kPage - 1)); }
};

// File rows [first, end), several to a read; each goes to its row of the picture.
std::optional<ReadFault> ReadWholeRows(const Rows& rows, std::int64_t first, std::int64_t end,
                                       ChunkBuffer& buffer) {
  const std::int64_t perRead = std::max<std::int64_t>(kChunkBytes / rows.stride, 1);
  for (std::int64_t row = first; row < end; row += perRead) {
    const std::int64_t count = std::min(perRead, end - row);
    const std::int64_t offset = rows.OffsetOf(row);
    std::uint8_t* bytes = buffer.At(offset);
    if (auto fault = ReadFully(rows.readAt, rows.fd, offset, reinterpret_cast<char*>(bytes),
                               count * rows.stride)) {
      return fault;
    }
    for (std::int64_t k = 0; k < count; ++k) {
      rows.Convert(bytes + k * rows.stride, rows.Out(rows.FileRowOf(row + k), 0),
                   rows.layout.width);
    }
  }
  return std::nullopt;
}

// File rows [first, end) of rows too long for one read, each in pieces; the last piece
// takes the row's padding too, so that the same bytes are read as by whole rows.
std::optional<ReadFault> ReadLongRows(const Rows& rows, std::int64_t first, std::int64_t end,
                                      ChunkBuffer& buffer) {
  const std::int64_t piecePixels = kChunkBytes / rows.bytesPerPixel;
  for (std::int64_t row = first; row < end; ++row) {
    const std::int64_t y = rows.FileRowOf(row);
    for (std::int64_t x = 0; x < rows.layout.width; x += piecePixels) {
      const std::int64_t count = std::min(piecePixels, rows.layout.width - x);
      const bool last = x + count == rows.layout.width;
      const std::int64_t offset = rows.OffsetOf(row) + x * rows.bytesPerPixel;
      const std::int64_t bytes =
          last ? rows.stride - x * rows.bytesPerPixel : count * rows.bytesPerPixel;
      std::uint8_t* at = buffer.At(offset);
      if (auto fault =
              ReadFully(rows.readAt, rows.fd, offset, reinterpret_cast<char*>(at), bytes)) {
        return fault;
      }
      rows.Convert(at, rows.Out(y, x), count);
    }
  }
  return std::nullopt;
}

// The rows of picture rows [band.begin, band.end), which lie together in the file.
std::optional<ReadFault> ReadBand(const Rows& rows, core::RowRange band) {
  const std::int64_t first = rows.layout.topDown ? band.begin : rows.layout.height - band.end;
  const std::int64_t end = first + (band.end - band.begin);
  ChunkBuffer buffer;
  return rows.stride <= kChunkBytes ? ReadWholeRows(rows, first, end, buffer)
                                    : ReadLongRows(rows, first, end, buffer);
}

// The fault at the lowest byte among the bands', the one a single band would have met
// first: the same fault however the rows were shared out.
class FirstFault {
 public:
  void Offer(const ReadFault& fault) {
    const std::lock_guard lock(mutex_);
    if (!fault_ || fault.at < fault_->at) fault_ = fault;
  }
  std::optional<ReadFault> Get() const { return fault_; }

 private:
  std::mutex mutex_;
  std::optional<ReadFault> fault_;
};

}  // namespace

bool IsOwnBmp(const BmpLayout& layout) {
  if (layout.pixelData != BmpPixelData::kUncompressed || layout.width > kWidestQtImage) {
    return false;
  }
  if (layout.bitFields)
    return layout.bitsPerPixel == 32 && layout.masks && PlainMasks(*layout.masks);
  return layout.bitsPerPixel == 24 || layout.bitsPerPixel == 32;
}

std::optional<ReadFault> ReadOwnBmp(const BmpLayout& layout, int fd, const ReadAt& readAt,
                                    std::span<core::ColorWord> pixels, core::BandRunner* bands) {
  const std::int64_t bytesPerPixel = layout.bitsPerPixel / 8;
  const Rows rows{layout,        fd,
                  readAt,        pixels,
                  bytesPerPixel, (layout.width * layout.bitsPerPixel + 31) / 32 * 4};
  const auto minRows = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(kMinBandBytes / rows.stride, 1, layout.height));
  FirstFault first;
  core::ForEachBand(bands, static_cast<std::int32_t>(layout.height), minRows,
                    [&](core::RowRange band) {
                      if (auto fault = ReadBand(rows, band)) first.Offer(*fault);
                    });
  return first.Get();
}

}  // namespace tessivar::platform::qt
