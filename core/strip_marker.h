// One strip of the outline pass's fast scan: its firing pixels visited column by column,
// y increasing, as the rule orders them, each with the pairs it fires and then itself,
// every pixel recorded the first time it is marked. A strip's class bits are one 64-bit
// word per row: bit j is column origin + j, one halo column on the left, 62 columns of
// the strip, one halo column on the right.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <vector>

namespace tessivar::core::strips {

inline constexpr std::int32_t kStripColumns = 62;

constexpr bool Bit(std::uint64_t word, std::int32_t j) {
  return (word >> j) & 1u;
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

// The rows of a strip's per-row arrays: the interior's rows [top, bottom) and one more
// above and below.
struct StripRows {
  std::int32_t top = 0;
  std::int32_t bottom = 0;

  std::size_t Count() const { return static_cast<std::size_t>(bottom - top + 2); }
  std::size_t Index(std::int32_t y) const { return static_cast<std::size_t>(y - top + 1); }
};

// The marks the firing pixel at bit j of row y makes, in the rule's order: the pixel B
// of each of the eight pairs that fires, then the pixel itself; mark(bit, row) for each.
template <class Mark>
void ForEachMark(std::uint64_t up, std::uint64_t here, std::uint64_t down, std::int32_t j,
                 std::int32_t y, Mark&& mark) {
  const auto pair = [&](bool insideA, bool insideB, std::int32_t bj, std::int32_t by) {
    if (!insideA && insideB) mark(bj, by);
  };
  pair(Bit(here, j + 1), Bit(here, j - 1), j - 1, y);
  pair(Bit(here, j - 1), Bit(here, j + 1), j + 1, y);
  pair(Bit(down, j), Bit(up, j), j, y - 1);
  pair(Bit(up, j), Bit(down, j), j, y + 1);
  pair(Bit(up, j + 1), Bit(down, j - 1), j - 1, y + 1);
  pair(Bit(down, j - 1), Bit(up, j + 1), j + 1, y - 1);
  pair(Bit(up, j - 1), Bit(down, j + 1), j + 1, y + 1);
  pair(Bit(down, j + 1), Bit(up, j - 1), j - 1, y - 1);
  mark(j, y);
}

// The pixels of a strip's first two bits (the halo column on its left and its first
// column) that the whole strip before it marks, from that strip's words: only its last
// two columns reach them. Sets bits 0 and 1 of `marked`, one word per row.
inline void CarryIn(const std::uint64_t* previous, StripRows rows, std::uint64_t* marked) {
  for (std::int32_t y = rows.top; y < rows.bottom; ++y) {
    const std::uint64_t up = previous[rows.Index(y - 1)];
    const std::uint64_t here = previous[rows.Index(y)];
    const std::uint64_t down = previous[rows.Index(y + 1)];
    const std::uint64_t fire = FireMask(up, here, down);
    for (const std::int32_t j : {kStripColumns - 1, kStripColumns}) {
      if (!Bit(fire, j)) continue;
      ForEachMark(up, here, down, j, y, [&](std::int32_t bj, std::int32_t by) {
        if (bj >= kStripColumns) marked[rows.Index(by)] |= std::uint64_t{1} << (bj - kStripColumns);
      });
    }
  }
}

// Visits one strip with its words and its per-row record of the pixels already recorded
// (carried in from the strip before), recording each first mark with `record(x, y)`,
// which says whether the pixel is now recorded.
template <class Record>
class StripMarker {
 public:
  StripMarker(const std::uint64_t* words, std::uint64_t* marked, StripRows rows, Record& record)
      : words_(words), marked_(marked), rows_(rows), record_(record) {}

  // The strip whose first column is `left`, `columns` wide (at most 62), its firing pixels
  // sorted into per-column buckets of rows in `order`. False, with nothing marked, when
  // the buckets cannot be had.
  bool VisitBuckets(std::int32_t left, std::int32_t columns, std::vector<std::int32_t>& order) {
    const std::uint64_t columnMask = ColumnMask(columns);
    std::uint32_t start[65] = {};
    for (std::int32_t y = rows_.top; y < rows_.bottom; ++y) {
      for (std::uint64_t rest = Fire(y, columnMask); rest != 0; rest &= rest - 1) {
        ++start[std::countr_zero(rest) + 1];
      }
    }
    for (std::size_t j = 1; j < 65; ++j) start[j] += start[j - 1];
    if (start[64] == 0) return true;
    try {
      order.resize(start[64]);
    } catch (const std::bad_alloc&) {
      return false;
    }
    std::uint32_t next[64];
    std::copy(std::begin(start), std::begin(start) + 64, next);
    for (std::int32_t y = rows_.top; y < rows_.bottom; ++y) {
      for (std::uint64_t rest = Fire(y, columnMask); rest != 0; rest &= rest - 1) {
        order[next[std::countr_zero(rest)]++] = y;
      }
    }
    for (std::int32_t j = 1; j <= columns; ++j) {
      const std::uint32_t end = start[j + 1];
      for (std::uint32_t k = start[j]; k < end; ++k) MarkPixel(left - 1, order[k], j);
    }
    return true;
  }

  // The same visit without memory of its own: every column tests every row again.
  void VisitRescanning(std::int32_t left, std::int32_t columns) {
    const std::uint64_t columnMask = ColumnMask(columns);
    for (std::int32_t j = 1; j <= columns; ++j) {
      for (std::int32_t y = rows_.top; y < rows_.bottom; ++y) {
        if (Bit(Fire(y, columnMask), j)) MarkPixel(left - 1, y, j);
      }
    }
  }

 private:
  static std::uint64_t ColumnMask(std::int32_t columns) {
    return ((std::uint64_t{1} << columns) - 1) << 1;
  }
  std::uint64_t Word(std::int32_t y) const { return words_[rows_.Index(y)]; }
  std::uint64_t Fire(std::int32_t y, std::uint64_t columnMask) const {
    return FireMask(Word(y - 1), Word(y), Word(y + 1)) & columnMask;
  }

  // Strip bit j is column (origin + j).
  void MarkPixel(std::int32_t origin, std::int32_t y, std::int32_t j) {
    ForEachMark(Word(y - 1), Word(y), Word(y + 1), j, y,
                [&](std::int32_t bj, std::int32_t by) { MarkOne(origin, bj, by); });
  }

  // A pixel is marked only while its own column or a neighbouring one is scanned, so the
  // strip's own bits (carried over at strip borders) tell whether it is recorded.
  void MarkOne(std::int32_t origin, std::int32_t j, std::int32_t y) {
    std::uint64_t& marked = marked_[rows_.Index(y)];
    const std::uint64_t bit = std::uint64_t{1} << j;
    if (marked & bit) return;
    if (record_(origin + j, y)) marked |= bit;
  }

  const std::uint64_t* words_;
  std::uint64_t* marked_;
  const StripRows rows_;
  Record& record_;
};

}  // namespace tessivar::core::strips
