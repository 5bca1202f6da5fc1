#include <algorithm>
#include <bit>
#include <cassert>
#include <new>
#include <optional>
#include <vector>

#include "core/outline_scan.h"

namespace tessivar::core {
namespace {

// Bit j of a strip word is column (stripLeft - 1 + j): one halo column on the left,
// 62 columns of the strip, one halo column on the right.
constexpr std::int32_t kStripColumns = 62;

constexpr bool Bit(std::uint64_t word, std::int32_t j) { return (word >> j) & 1u; }

// Class bits of one row of the strip; columns outside the picture read as 0, which no
// test ever looks at because the interior keeps a margin of four pixels.
template <class PixelClass>
std::uint64_t ClassBits(const ColorWord* row, std::int32_t firstColumn, std::int32_t width,
                        const PixelClass& inClass) {
  const std::int32_t begin = std::max(firstColumn, 0);
  const std::int32_t end = std::min(firstColumn + 64, width);
  std::uint64_t bits = 0;
  for (std::int32_t column = begin; column < end; ++column) {
    bits |= static_cast<std::uint64_t>(inClass(row[column])) << (column - firstColumn);
  }
  return bits;
}

// Pixels of the class that fire at least one pair: the pixel is in the class and on one
// axis through it exactly one of the two neighbours is.
constexpr std::uint64_t FireMask(std::uint64_t up, std::uint64_t here, std::uint64_t down) {
  const std::uint64_t horizontal = (here << 1) ^ (here >> 1);
  const std::uint64_t vertical = up ^ down;
  const std::uint64_t rising = (up >> 1) ^ (down << 1);
  const std::uint64_t falling = (up << 1) ^ (down >> 1);
  return here & (horizontal | vertical | rising | falling);
}

class StripScanner {
 public:
  StripScanner(PictureCanvas& canvas, MarkList& list, ColorWord markColor)
      : canvas_(canvas), list_(list), markColor_(markColor), interior_(canvas.Interior()) {}

  template <class PixelClass>
  std::optional<PassOutcome> Run(const PixelClass& inClass) {
    if (interior_.Empty()) return outcome_;
    // All working memory is taken before the first mark, so a shortage can only stop
    // the scan before it has changed anything.
    const auto rows = static_cast<std::size_t>(interior_.bottom - interior_.top);
    try {
      rows_.resize(rows + 2);
      fired_.reserve(rows);
      order_.reserve(rows * static_cast<std::size_t>(kStripColumns));
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
    for (std::int32_t left = interior_.left; left < interior_.right; left += kStripColumns) {
      LoadStrip(left, inClass);
      MarkStrip(left);
    }
    return outcome_;
  }

 private:
  // rows_[i] holds row (interior.top - 1 + i).
  std::uint64_t RowBits(std::int32_t y) const {
    return rows_[static_cast<std::size_t>(y - interior_.top + 1)];
  }

  template <class PixelClass>
  void LoadStrip(std::int32_t left, const PixelClass& inClass) {
    const ColorWord* pixels = canvas_.Pixels().data();
    for (std::int32_t y = interior_.top - 1; y <= interior_.bottom; ++y) {
      const ColorWord* row = pixels + canvas_.Index(0, y);
      rows_[static_cast<std::size_t>(y - interior_.top + 1)] =
          ClassBits(row, left - 1, canvas_.Width(), inClass);
    }
  }

  // Collects the firing pixels row by row into per-column buckets (a counting sort), so
  // they can then be visited column by column, y increasing, as the rule orders them.
  void MarkStrip(std::int32_t left) {
    const std::int32_t columns = std::min(kStripColumns, interior_.right - left);
    const std::uint64_t columnMask = ((std::uint64_t{1} << columns) - 1) << 1;
    std::fill(std::begin(bucketStart_), std::end(bucketStart_), 0u);
    fired_.clear();
    for (std::int32_t y = interior_.top; y < interior_.bottom; ++y) {
      const std::uint64_t fire = FireMask(RowBits(y - 1), RowBits(y), RowBits(y + 1)) & columnMask;
      if (fire == 0) continue;
      fired_.push_back({y, fire});
      for (std::uint64_t rest = fire; rest != 0; rest &= rest - 1) {
        ++bucketStart_[std::countr_zero(rest) + 1];
      }
    }
    if (fired_.empty()) return;
    for (std::size_t j = 1; j < 65; ++j) bucketStart_[j] += bucketStart_[j - 1];
    order_.resize(bucketStart_[64]);
    std::uint32_t next[64];
    std::copy(std::begin(bucketStart_), std::begin(bucketStart_) + 64, next);
    for (const FiredRow& row : fired_) {
      for (std::uint64_t rest = row.fire; rest != 0; rest &= rest - 1) {
        order_[next[std::countr_zero(rest)]++] = row.y;
      }
    }
    for (std::int32_t j = 1; j <= columns; ++j) {
      for (std::uint32_t k = bucketStart_[j]; k < bucketStart_[j + 1]; ++k) {
        MarkPixel(left - 1 + j, order_[k], j);
      }
    }
  }

  // The eight pairs in their order, then the pixel itself, all from the class bits.
  void MarkPixel(std::int32_t x, std::int32_t y, std::int32_t j) {
    const std::uint64_t up = RowBits(y - 1);
    const std::uint64_t here = RowBits(y);
    const std::uint64_t down = RowBits(y + 1);
    const auto pair = [&](bool outsideA, bool insideB, std::int32_t bx, std::int32_t by) {
      if (!outsideA && insideB) MarkOne(bx, by);
    };
    pair(Bit(here, j + 1), Bit(here, j - 1), x - 1, y);
    pair(Bit(here, j - 1), Bit(here, j + 1), x + 1, y);
    pair(Bit(down, j), Bit(up, j), x, y - 1);
    pair(Bit(up, j), Bit(down, j), x, y + 1);
    pair(Bit(up, j + 1), Bit(down, j - 1), x - 1, y + 1);
    pair(Bit(down, j - 1), Bit(up, j + 1), x + 1, y - 1);
    pair(Bit(up, j - 1), Bit(down, j + 1), x + 1, y + 1);
    pair(Bit(down, j + 1), Bit(up, j - 1), x - 1, y - 1);
    MarkOne(x, y);
  }

  void MarkOne(std::int32_t x, std::int32_t y) {
    if (Mark(list_, canvas_, x, y, markColor_) == MarkOutcome::kAllocationFailed) {
      ++outcome_.failedMarks;
    }
  }

  struct FiredRow {
    std::int32_t y;
    std::uint64_t fire;
  };

  PictureCanvas& canvas_;
  MarkList& list_;
  const ColorWord markColor_;
  const PictureRect interior_;
  PassOutcome outcome_;
  std::vector<std::uint64_t> rows_;
  std::vector<FiredRow> fired_;
  std::vector<std::int32_t> order_;
  // bucketStart_[j] .. bucketStart_[j + 1] index the rows of strip bit j in order_.
  std::uint32_t bucketStart_[65] = {};
};

template <class PixelClass>
std::optional<PassOutcome> RunStrips(PictureCanvas& canvas, MarkList& list, const PixelClass& inClass,
                      ColorWord markColor) {
  assert(inClass(markColor));
  return StripScanner(canvas, list, markColor).Run(inClass);
}

}  // namespace

std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const GrainClass& inClass, ColorWord markColor) {
  return RunStrips(canvas, list, inClass, markColor);
}

std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const ChalkClass& inClass, ColorWord markColor) {
  return RunStrips(canvas, list, inClass, markColor);
}

}  // namespace tessivar::core
