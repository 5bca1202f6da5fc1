// The display buffer: the picture's pixels as colour words with the outline marks
// written into them. The window shows it; every analysis reads it, marks included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/color_word.h"

namespace tessivar::core {

// What a read outside the picture returns: every byte 255, so it counts as white.
inline constexpr ColorWord kNotVisible = 0xFFFFFFFFu;

// Margin of the scan region on every side, in pixels.
inline constexpr std::int32_t kInteriorMargin = 4;

// A half-open rectangle of picture coordinates: left <= x < right, top <= y < bottom.
struct PictureRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

class PictureCanvas {
 public:
  // An empty canvas (0 x 0), as before any picture has been shown.
  PictureCanvas() = default;

  // A width x height canvas filled with `fill`, or nothing when the size is negative or
  // the memory cannot be had.
  static std::optional<PictureCanvas> Create(std::int32_t width, std::int32_t height,
                                             ColorWord fill = 0);
  // A copy of `canvas`, or nothing when the memory cannot be had.
  static std::optional<PictureCanvas> CopyOf(const PictureCanvas& canvas);
  // The same, made in `spare`'s memory when it holds enough (the buffer of a canvas no
  // longer needed); a smaller spare is given back before new memory is taken, so a copy
  // never needs more than the canvas's own size beside it.
  static std::optional<PictureCanvas> CopyOf(const PictureCanvas& canvas,
                                             std::vector<ColorWord> spare);
  // Takes over row-major pixels (top row first); nothing when the count does not match.
  static std::optional<PictureCanvas> FromPixels(std::int32_t width, std::int32_t height,
                                                 std::vector<ColorWord> pixels);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // The colour at (x, y), marks included; kNotVisible outside the picture.
  ColorWord Get(std::int32_t x, std::int32_t y) const {
    return Contains(x, y) ? pixels_[Index(x, y)] : kNotVisible;
  }
  // Writes one pixel; a write outside the picture is lost.
  void Set(std::int32_t x, std::int32_t y, ColorWord color) {
    if (Contains(x, y)) pixels_[Index(x, y)] = color;
  }

  // The scan region of passes and counts: the picture less a four-pixel margin.
  PictureRect Interior() const;

  // Row-major pixels, for the scan loops and for showing the buffer.
  std::span<const ColorWord> Pixels() const { return pixels_; }
  std::span<ColorWord> Pixels() { return pixels_; }
  // Hands the pixel buffer over and leaves an empty canvas, so a caller measuring many
  // pictures can decode the next one into the same memory.
  std::vector<ColorWord> TakePixels() {
    width_ = 0;
    height_ = 0;
    return std::move(pixels_);
  }

  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

 private:
  PictureCanvas(std::int32_t width, std::int32_t height, std::vector<ColorWord> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<ColorWord> pixels_;
};

}  // namespace tessivar::core
