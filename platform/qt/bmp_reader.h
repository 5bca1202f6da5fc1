// Our own reading of the uncompressed BMPs that scanners write: 24- and 32-bit rows,
// plain or as bit fields with the usual 8-bit masks, bottom-up or top-down, under any
// header Qt reads. The rows go from the checked reads straight into the canvas, band by
// band, each widened to colour words, and come out exactly as Qt's decoder gives them.
// Every other BMP is left to Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/band_runner.h"
#include "core/color_word.h"
#include "platform/qt/bmp_size_check.h"
#include "platform/qt/checked_file_device.h"

namespace tessivar::platform::qt {

// True when ReadOwnBmp decodes `layout` as Qt would.
bool IsOwnBmp(const BmpLayout& layout);

// Reads the rows of `layout` (one IsOwnBmp takes, whose file holds all its rows) from
// `fd` through `readAt` into `pixels`, width x height colour words with the top row
// first, sharing the rows out on `bands` when given. Nothing, or the fault of the first
// byte that could not be read.
std::optional<ReadFault> ReadOwnBmp(const BmpLayout& layout, int fd, const ReadAt& readAt,
                                    std::span<core::ColorWord> pixels, core::BandRunner* bands);

}  // namespace tessivar::platform::qt
