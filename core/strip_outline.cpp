#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "core/outline_scan.h"
#include "core/vector_clones.h"

namespace tessivar::core {
namespace {

// Bit j of a strip word is column (stripLeft - 1 + j): one halo column on the left,
// 62 columns of the strip, one halo column on the right.
constexpr std::int32_t kStripColumns = 62;
// Strips whose class bits are loaded together, so each picture row is read in one
// stretch of about 2 KiB instead of many short pieces on different pages.
constexpr std::int32_t kBandStrips = 8;

// Class flags of one row of a band of strips, with room for PackFlags's last word.
constexpr std::size_t kBandFlags = kBandStrips * kStripColumns + 2;
// Rows a thread classifies at least when the rows of a band of strips are shared out:
// a few tens of microseconds of work, well beyond the cost of handing them over.
constexpr std::int32_t kMinClassifiedRows = 128;

constexpr bool Bit(std::uint64_t word, std::int32_t j) {
  return (word >> j) & 1u;
}

// One class flag per pixel of a row segment: the loop the compiler vectorises, built
// for AVX2 as well where the processor has it.
TESSIVAR_VECTOR_CLONES void ClassFlags(const GrainClass& inClass, const ColorWord* pixels,
                                       std::size_t count, std::uint8_t* flags) {
  // A local copy, so the byte stores cannot alias the classifier's parameters.
  const GrainClass flag = inClass;
  for (std::size_t i = 0; i < count; ++i) flags[i] = flag.Flag(pixels[i]);
}

TESSIVAR_VECTOR_CLONES void ClassFlags(const ChalkClass& inClass, const ColorWord* pixels,
                                       std::size_t count, std::uint8_t* flags) {
  const ChalkClass flag = inClass;
  for (std::size_t i = 0; i < count; ++i) flags[i] = flag.Flag(pixels[i]);
}

// 64 flag bytes as one word: eight at a time, the multiplication moves byte i's low
// bit to bit 56 + i.
std::uint64_t PackFlags(const std::uint8_t* flags) {
  std::uint64_t bits = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    std::uint64_t eight;
    std::memcpy(&eight, flags + 8 * k, sizeof eight);
    bits |= ((eight * 0x0102040810204080ull) >> 56) << (8 * k);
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
  StripScanner(PictureCanvas& canvas, MarkList& list, ColorWord markColor, StripVisit visit,
               BandRunner* bands)
      : visit_(visit),
        bands_(bands),
        canvas_(canvas),
        list_(list),
        markColor_(markColor),
        interior_(canvas.Interior()),
        rowCount_(static_cast<std::size_t>(std::max(interior_.bottom - interior_.top, 0) + 2)) {}

  template <class PixelClass>
  std::optional<PassOutcome> Run(const PixelClass& inClass) {
    if (interior_.Empty()) return outcome_;
    // The working memory that every strip needs is taken before the first mark, so a
    // shortage can only stop the scan before it has changed anything.
    try {
      bits_.resize(rowCount_ * kBandStrips);
      marked_.assign(rowCount_, 0);
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
    constexpr std::int32_t kBandColumns = kStripColumns * kBandStrips;
    for (std::int32_t band = interior_.left; band < interior_.right; band += kBandColumns) {
      const std::int32_t strips =
          std::min(kBandStrips, (interior_.right - band + kStripColumns - 1) / kStripColumns);
      LoadBand(band, strips, inClass);
      for (std::int32_t k = 0; k < strips; ++k) {
        strip_ = &bits_[static_cast<std::size_t>(k) * rowCount_];
        MarkStrip(band + k * kStripColumns);
      }
    }
    // No mark changes a test, so the colours are saved and the marks drawn once every
    // node is known, far faster than pixel by pixel in column order.
    SaveAndDraw(list_, canvas_, 0, markColor_, bands_);
    return outcome_;
  }

 private:
  // Index into the per-row arrays for row y: they start at interior.top - 1.
  std::size_t RowIndex(std::int32_t y) const {
    return static_cast<std::size_t>(y - interior_.top + 1);
  }
  std::uint64_t RowBits(std::int32_t y) const { return strip_[RowIndex(y)]; }

  // Class bits of every strip of the band, row by row, the rows shared out in bands.
  // Strip k's word starts one column left of the strip; columns outside the picture read
  // as 0, which no test ever looks at because the interior keeps a margin of four pixels.
  template <class PixelClass>
  void LoadBand(std::int32_t left, std::int32_t strips, const PixelClass& inClass) {
    const std::int32_t first = left - 1;
    const std::int32_t end = std::min(first + strips * kStripColumns + 2, canvas_.Width());
    const auto columns = static_cast<std::size_t>(end - first);
    ForEachBand(bands_, static_cast<std::int32_t>(rowCount_), kMinClassifiedRows,
                [&](RowRange rows) { LoadRows(rows, first, columns, strips, inClass); });
  }

  // Rows [rows.begin, rows.end) of the per-row arrays, `columns` columns from `first`.
  template <class PixelClass>
  void LoadRows(RowRange rows, std::int32_t first, std::size_t columns, std::int32_t strips,
                const PixelClass& inClass) {
    std::array<std::uint8_t, kBandFlags> flags;
    std::fill(flags.begin() + static_cast<std::ptrdiff_t>(columns), flags.end(), 0);
    for (std::int32_t i = rows.begin; i < rows.end; ++i) {
      const std::int32_t y = interior_.top - 1 + i;
      const ColorWord* row = canvas_.Pixels().data() + canvas_.Index(first, y);
      // Each row's stretch starts on a page of its own, where the processor does not
      // fetch ahead by itself: ask for the next row while this one is classified.
      if (y < interior_.bottom) {
        const ColorWord* next = row + canvas_.Width();
        for (std::size_t j = 0; j < columns; j += 16) __builtin_prefetch(next + j);
      }
      ClassFlags(inClass, row, columns, flags.data());
      for (std::int32_t k = 0; k < strips; ++k) {
        bits_[static_cast<std::size_t>(k) * rowCount_ + static_cast<std::size_t>(i)] =
            PackFlags(flags.data() + k * kStripColumns);
      }
    }
  }

  std::uint64_t Fire(std::int32_t y, std::uint64_t columnMask) const {
    return FireMask(RowBits(y - 1), RowBits(y), RowBits(y + 1)) & columnMask;
  }

  // Visits the strip's firing pixels column by column, y increasing, as the rule orders
  // them, and marks them.
  void MarkStrip(std::int32_t left) {
    // The two columns this strip shares with the one before (its bits 62 and 63) are
    // this strip's bits 0 and 1.
    for (std::uint64_t& word : marked_) word >>= 62;
    const std::int32_t columns = std::min(kStripColumns, interior_.right - left);
    const std::uint64_t columnMask = ((std::uint64_t{1} << columns) - 1) << 1;
    if (visit_ == StripVisit::kBuckets && VisitBuckets(left, columns, columnMask)) return;
    VisitRescanning(left, columns, columnMask);
  }

  // A counting sort of the firing pixels into per-column buckets of rows. False, with
  // nothing marked, when the buckets cannot be had.
  bool VisitBuckets(std::int32_t left, std::int32_t columns, std::uint64_t columnMask) {
    std::uint32_t start[65] = {};
    for (std::int32_t y = interior_.top; y < interior_.bottom; ++y) {
      for (std::uint64_t rest = Fire(y, columnMask); rest != 0; rest &= rest - 1) {
        ++start[std::countr_zero(rest) + 1];
      }
    }
    for (std::size_t j = 1; j < 65; ++j) start[j] += start[j - 1];
    if (start[64] == 0) return true;
    try {
      order_.resize(start[64]);
    } catch (const std::bad_alloc&) {
      return false;
    }
    std::uint32_t next[64];
    std::copy(std::begin(start), std::begin(start) + 64, next);
    for (std::int32_t y = interior_.top; y < interior_.bottom; ++y) {
      for (std::uint64_t rest = Fire(y, columnMask); rest != 0; rest &= rest - 1) {
        order_[next[std::countr_zero(rest)]++] = y;
      }
    }
    for (std::int32_t j = 1; j <= columns; ++j) {
      const std::uint32_t end = start[j + 1];
      for (std::uint32_t k = start[j]; k < end; ++k) MarkPixel(left - 1, order_[k], j);
    }
    return true;
  }

  // The same visit without memory of its own: every column tests every row again.
  void VisitRescanning(std::int32_t left, std::int32_t columns, std::uint64_t columnMask) {
    for (std::int32_t j = 1; j <= columns; ++j) {
      for (std::int32_t y = interior_.top; y < interior_.bottom; ++y) {
        if (Bit(Fire(y, columnMask), j)) MarkPixel(left - 1, y, j);
      }
    }
  }

  // The eight pairs in their order, then the pixel itself, all from the class bits.
  // Strip bit j is column (origin + j).
  void MarkPixel(std::int32_t origin, std::int32_t y, std::int32_t j) {
    const std::uint64_t up = RowBits(y - 1);
    const std::uint64_t here = RowBits(y);
    const std::uint64_t down = RowBits(y + 1);
    const auto pair = [&](bool insideA, bool insideB, std::int32_t bj, std::int32_t by) {
      if (!insideA && insideB) MarkOne(origin, bj, by);
    };
    pair(Bit(here, j + 1), Bit(here, j - 1), j - 1, y);
    pair(Bit(here, j - 1), Bit(here, j + 1), j + 1, y);
    pair(Bit(down, j), Bit(up, j), j, y - 1);
    pair(Bit(up, j), Bit(down, j), j, y + 1);
    pair(Bit(up, j + 1), Bit(down, j - 1), j - 1, y + 1);
    pair(Bit(down, j - 1), Bit(up, j + 1), j + 1, y - 1);
    pair(Bit(up, j - 1), Bit(down, j + 1), j + 1, y + 1);
    pair(Bit(down, j + 1), Bit(up, j - 1), j - 1, y - 1);
    MarkOne(origin, j, y);
  }

  // A pixel is marked only while its own column or a neighbouring one is scanned, so
  // the strip's own bits (carried over at strip borders) tell whether it is recorded. A
  // pixel that could not be recorded is drawn at once, so that a later node of it saves
  // the mark colour, as marking pixel by pixel does.
  void MarkOne(std::int32_t origin, std::int32_t j, std::int32_t y) {
    std::uint64_t& marked = marked_[RowIndex(y)];
    const std::uint64_t bit = std::uint64_t{1} << j;
    if (marked & bit) return;
    if (RecordFirst(list_, origin + j, y) == MarkOutcome::kMarked) {
      marked |= bit;
    } else {
      canvas_.Set(origin + j, y, markColor_);
      ++outcome_.failedMarks;
    }
  }

  const StripVisit visit_;
  BandRunner* const bands_;
  PictureCanvas& canvas_;
  MarkList& list_;
  const ColorWord markColor_;
  const PictureRect interior_;
  // Rows of the per-row arrays: the interior's rows and one more above and below.
  const std::size_t rowCount_;
  PassOutcome outcome_;
  // Class bits of the band's strips, strip after strip, rowCount_ words each.
  std::vector<std::uint64_t> bits_;
  const std::uint64_t* strip_ = nullptr;
  // Per row, the strip's pixels already recorded in the list.
  std::vector<std::uint64_t> marked_;
  // The rows of the strip's firing pixels, column after column.
  std::vector<std::int32_t> order_;
};

template <class PixelClass>
std::optional<PassOutcome> RunStrips(PictureCanvas& canvas, MarkList& list,
                                     const PixelClass& inClass, ColorWord markColor,
                                     StripVisit visit, BandRunner* bands) {
  assert(inClass(markColor) && inClass.HasByteParameters() && list.Empty());
  return StripScanner(canvas, list, markColor, visit, bands).Run(inClass);
}

}  // namespace

std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const GrainClass& inClass, ColorWord markColor,
                                        StripVisit visit, BandRunner* bands) {
  return RunStrips(canvas, list, inClass, markColor, visit, bands);
}

std::optional<PassOutcome> StripOutline(PictureCanvas& canvas, MarkList& list,
                                        const ChalkClass& inClass, ColorWord markColor,
                                        StripVisit visit, BandRunner* bands) {
  return RunStrips(canvas, list, inClass, markColor, visit, bands);
}

}  // namespace tessivar::core
