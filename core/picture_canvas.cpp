/*
 * Each factory returns a canvas whose buffer holds exactly width times height pixels, the count
 * Index relies on, or nothing when the size is refused or std::bad_alloc is caught.
 */
#include "core/picture_canvas.h"

#include <new>
#include <utility>

namespace tessivar::core {

std::optional<PictureCanvas> PictureCanvas::Create(std::int32_t width, std::int32_t height,
                                                   ColorWord fill) {
  if (width < 0 || height < 0) return std::nullopt;
  try {
    // Widened before multiplying: 50000 x 50000 overflows 32 bits.
    std::vector<ColorWord> pixels(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return PictureCanvas(width, height, std::move(pixels));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<PictureCanvas> PictureCanvas::FromPixels(std::int32_t width, std::int32_t height,
                                                       std::vector<ColorWord> pixels) {
  // The signs need their own test: cast to unsigned, -2 x -3 wraps to 6 and would match six
  // pixels.
  if (width < 0 || height < 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return std::nullopt;
  }
  return PictureCanvas(width, height, std::move(pixels));
}

std::optional<PictureCanvas> PictureCanvas::CopyOf(const PictureCanvas& canvas) {
  try {
    return PictureCanvas(canvas.width_, canvas.height_, canvas.pixels_);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<PictureCanvas> PictureCanvas::CopyOf(const PictureCanvas& canvas,
                                                   std::vector<ColorWord> spare) {
  if (spare.capacity() < canvas.pixels_.size()) spare = {};
  try {
    // Where the capacity suffices, this copies without allocating, whatever the spare held before.
    spare.assign(canvas.pixels_.begin(), canvas.pixels_.end());
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return PictureCanvas(canvas.width_, canvas.height_, std::move(spare));
}

PictureRect PictureCanvas::Interior() const {
  // Ten columns leave x = 4 and 5; six give left 4, right 2, which Empty() reports and loops skip.
  return {kInteriorMargin, kInteriorMargin, width_ - kInteriorMargin, height_ - kInteriorMargin};
}

}  // namespace tessivar::core
