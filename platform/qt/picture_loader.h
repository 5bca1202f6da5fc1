// Loading a picture file into a canvas: Qt decodes it, the pixels become colour words
// (red in the low byte, alpha and any extra bits dropped). Safe to call from several
// threads at once.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/picture_canvas.h"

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

// Decodes the picture at `path` (any format Qt reads, chosen by content). Refuses, with
// a message, files that are missing, unreadable, undecodable, too large, or uncompressed
// BMPs that end before their pixel rows. `spare` is memory to decode into when it is
// large enough (a buffer taken back from an earlier canvas), which spares a batch of
// pictures a fresh, zeroed allocation each.
PictureLoad LoadPicture(const QString& path, std::vector<core::ColorWord> spare = {});

}  // namespace tessivar::platform::qt
