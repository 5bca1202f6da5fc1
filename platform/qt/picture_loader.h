// Loading a picture file into a canvas: our own reader takes the uncompressed BMPs
// scanners write, Qt decodes every other file; the pixels become colour words (red in
// the low byte, alpha and any extra bits dropped). Safe to call from several threads at
// once.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/band_runner.h"
#include "core/picture_canvas.h"
#include "platform/qt/checked_file_device.h"

namespace tessivar::platform::qt {

struct PictureLoad {
  std::optional<core::PictureCanvas> canvas;  // set on success
  QString error;                              // a clear reason naming the file, on failure
  // The resolution the file records (horizontal), when it records one.
  std::optional<double> dotsPerInch{};
};

// Largest picture accepted, in pixels (a 1 GiB colour-word buffer); larger ones are
// refused before anything is decoded.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

// True when a width x height picture is within kMaxPicturePixels (both above 0).
bool WithinPixelLimit(std::int64_t width, std::int64_t height);

// The memory a picture takes while it is loaded, in bytes.
struct PictureMemory {
  std::int64_t canvasBytes = 0;  // the colour words
  std::int64_t decodeBytes = 0;  // Qt's own decoded image beside them; 0 when decoded in place
};

// Asked before a picture's memory is taken, so that several loads at once stay within
// a budget.
class MemoryGate {
 public:
  virtual ~MemoryGate() = default;
  // True when `memory` can be had now without waiting; the caller still holds the
  // spare buffer it was given.
  virtual bool TryEnter(const PictureMemory& memory) = 0;
  // Waits until `memory` can be had, called once the spare buffer has been given back;
  // false refuses the picture.
  virtual bool Enter(const PictureMemory& memory) = 0;
};

// Who decodes a BMP.
enum class BmpDecoder {
  kOwnWhereItCan,  // our own reader for the uncompressed BMPs it takes, Qt for the rest
  kQt,             // Qt for every BMP, to compare with
};

struct LoadOptions {
  // Memory to decode into when it is large enough (a buffer taken back from an earlier
  // canvas), which spares a batch of pictures a fresh, zeroed allocation each. Its old
  // contents never show: whatever the decoder does not write reads as a fresh buffer.
  std::vector<core::ColorWord> spare{};
  // When set, asked before the picture's memory is taken.
  MemoryGate* memoryGate = nullptr;
  // How the file's bytes are read.
  ReadAt readAt = SystemReadAt;
  // When set, lends threads to our own reader's rows.
  core::BandRunner* bands = nullptr;
  BmpDecoder bmpDecoder = BmpDecoder::kOwnWhereItCan;
};

// Decodes the picture at `path` (any format Qt reads, chosen by content). Refuses, with
// a message naming the file: a file that is missing, not a regular file (refused before
// it is opened), unreadable, not read whole (a read error or a file that ends early
// while it is read), undecodable, too large, a BMP that ends before its pixel rows or
// whose run-length data could not hold its declared size.
PictureLoad LoadPicture(const QString& path, LoadOptions options);
PictureLoad LoadPicture(const QString& path, std::vector<core::ColorWord> spare = {});

}  // namespace tessivar::platform::qt
