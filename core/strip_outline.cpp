#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "core/outline_scan.h"
#include "core/strip_marker.h"
#include "core/vector_clones.h"

namespace tessivar::core {
namespace {

using strips::kStripColumns;
using strips::StripMarker;
using strips::StripRows;

// Strips whose class bits are loaded together, so each picture row is read in one
// stretch of about 2 KiB instead of many short pieces on different pages. With threads
// lent, every strip's bits are loaded at once, whole rows to a thread, this many strips
// a piece.
constexpr std::int32_t kBandStrips = 8;
constexpr std::int32_t kRowPieceStrips = 32;

// Class flags of one piece of a row, with room for PackFlags's last word.
constexpr std::size_t kPieceFlags = kRowPieceStrips * kStripColumns + 2;
// Rows a thread classifies at least when the rows are shared out: a few tens of
// microseconds of work, well beyond the cost of handing them over.
constexpr std::int32_t kMinClassifiedRows = 64;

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

// Records straight into the list; a pixel that cannot be recorded is drawn at once, so
// that a later node of it saves the mark colour, as marking pixel by pixel does.
struct ListRecord {
  MarkList& list;
  PictureCanvas& canvas;
  ColorWord markColor;
  PassOutcome& outcome;

  bool operator()(std::int32_t x, std::int32_t y) {
    if (RecordFirst(list, x, y) == MarkOutcome::kMarked) return true;
    canvas.Set(x, y, markColor);
    ++outcome.failedMarks;
    return false;
  }
};

// One strip marked on a lent thread: its nodes, in their order, wait to be appended.
struct StripNodes {
  std::vector<MarkNode> nodes;
  bool outOfMemory = false;

  bool operator()(std::int32_t x, std::int32_t y) {
    try {
      nodes.push_back({x, y, 0});
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    return true;
  }
};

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
        rows_{interior_.top, interior_.bottom},
        record_{list, canvas, markColor, outcome_} {}

  template <class PixelClass>
  std::optional<PassOutcome> Run(const PixelClass& inClass) {
    if (interior_.Empty()) return outcome_;
    const std::int32_t strips =
        (interior_.right - interior_.left + kStripColumns - 1) / kStripColumns;
    // Strips are marked on lent threads only where every first mark is recorded, so
    // that what a strip records from its neighbour follows from the class bits alone.
    if (visit_ == StripVisit::kBuckets && list_.CapacityLimit() == kNoCapacityLimit &&
        BandCount(bands_, strips, 1) > 1 && SharedMemory(strips)) {
      LoadBand(interior_.left, strips, inClass);
      if (!MarkShared(strips)) return std::nullopt;
    } else {
      // The working memory that every strip needs is taken before the first mark, so a
      // shortage can only stop the scan before it has changed anything.
      try {
        bits_.resize(rows_.Count() * kBandStrips);
        marked_.assign(rows_.Count(), 0);
      } catch (const std::bad_alloc&) {
        return std::nullopt;
      }
      constexpr std::int32_t kBandColumns = kStripColumns * kBandStrips;
      for (std::int32_t band = interior_.left; band < interior_.right; band += kBandColumns) {
        const std::int32_t count =
            std::min(kBandStrips, (interior_.right - band + kStripColumns - 1) / kStripColumns);
        LoadBand(band, count, inClass);
        for (std::int32_t k = 0; k < count; ++k) MarkStrip(band, k);
      }
    }
    // No mark changes a test, so the colours are saved and the marks drawn once every
    // node is known, far faster than pixel by pixel in column order.
    SaveAndDraw(list_, canvas_, markColor_, bands_);
    return outcome_;
  }

 private:
  const std::uint64_t* Words(std::int32_t k) const {
    return &bits_[static_cast<std::size_t>(k) * rows_.Count()];
  }
  std::int32_t Columns(std::int32_t left) const {
    return std::min(kStripColumns, interior_.right - left);
  }

  // The bits of every strip and a place for each strip's nodes (about one bit a pixel
  // and the marks); false, and the scan goes strip by strip, where they cannot be had.
  bool SharedMemory(std::int32_t strips) {
    try {
      bits_.resize(rows_.Count() * static_cast<std::size_t>(strips));
      lent_.resize(static_cast<std::size_t>(strips));
    } catch (const std::bad_alloc&) {
      std::vector<std::uint64_t>().swap(bits_);
      std::vector<StripNodes>().swap(lent_);
      return false;
    }
    return true;
  }

  // Class bits of the strips from `left` on, row by row, the rows shared out in bands.
  // Strip k's word starts one column left of the strip; columns outside the picture read
  // as 0, which no test ever looks at because the interior keeps a margin of four pixels.
  template <class PixelClass>
  void LoadBand(std::int32_t left, std::int32_t strips, const PixelClass& inClass) {
    ForEachBand(bands_, static_cast<std::int32_t>(rows_.Count()), kMinClassifiedRows,
                [&](RowRange rows) {
                  for (std::int32_t k = 0; k < strips; k += kRowPieceStrips) {
                    LoadRows(rows, left, k, std::min(kRowPieceStrips, strips - k), inClass);
                  }
                });
  }

  // Rows [rows.begin, rows.end) of the per-row arrays for strips [first, first + count)
  // of those from `left`.
  template <class PixelClass>
  void LoadRows(RowRange rows, std::int32_t left, std::int32_t first, std::int32_t count,
                const PixelClass& inClass) {
    const std::int32_t from = left + first * kStripColumns - 1;
    const std::int32_t end = std::min(from + count * kStripColumns + 2, canvas_.Width());
    const auto columns = static_cast<std::size_t>(end - from);
    std::array<std::uint8_t, kPieceFlags> flags;
    std::fill(flags.begin() + static_cast<std::ptrdiff_t>(columns), flags.end(), 0);
    for (std::int32_t i = rows.begin; i < rows.end; ++i) {
      const std::int32_t y = interior_.top - 1 + i;
      const ColorWord* row = canvas_.Pixels().data() + canvas_.Index(from, y);
      // Each row's stretch starts on a page of its own, where the processor does not
      // fetch ahead by itself: ask for the next row while this one is classified.
      if (y < interior_.bottom) {
        const ColorWord* next = row + canvas_.Width();
        for (std::size_t j = 0; j < columns; j += 16) __builtin_prefetch(next + j);
      }
      ClassFlags(inClass, row, columns, flags.data());
      for (std::int32_t k = 0; k < count; ++k) {
        bits_[static_cast<std::size_t>(first + k) * rows_.Count() + static_cast<std::size_t>(i)] =
            PackFlags(flags.data() + k * kStripColumns);
      }
    }
  }

  // Strip k of the band at `left`, on this thread, straight into the list.
  void MarkStrip(std::int32_t left, std::int32_t k) {
    // The two columns this strip shares with the one before (its bits 62 and 63) are
    // this strip's bits 0 and 1.
    for (std::uint64_t& word : marked_) word >>= 62;
    const std::int32_t stripLeft = left + k * kStripColumns;
    StripMarker marker(Words(k), marked_.data(), rows_, record_);
    if (visit_ == StripVisit::kBuckets &&
        marker.VisitBuckets(stripLeft, Columns(stripLeft), order_)) {
      return;
    }
    marker.VisitRescanning(stripLeft, Columns(stripLeft));
  }

  // Every strip marked at once on lent threads, each from what its neighbour records as
  // the class bits give it, their nodes appended in strip order: the list one strip
  // after another would make. Where memory ran out on a lent thread, the strips go one
  // by one on this one; false, with nothing changed, where not even that memory is there.
  bool MarkShared(std::int32_t strips) {
    ForEachBand(bands_, strips, 1, [&](RowRange range) {
      for (std::int32_t k = range.begin; k < range.end; ++k) MarkStripLent(k);
    });
    if (std::none_of(lent_.begin(), lent_.end(),
                     [](const StripNodes& s) { return s.outOfMemory; })) {
      // Each strip's nodes go as soon as the list holds them, so the nodes are held
      // twice only a strip at a time.
      for (StripNodes& strip : lent_) {
        Append(strip.nodes);
        std::vector<MarkNode>().swap(strip.nodes);
      }
      return true;
    }
    std::vector<StripNodes>().swap(lent_);
    try {
      marked_.assign(rows_.Count(), 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    for (std::int32_t k = 0; k < strips; ++k) MarkStrip(interior_.left, k);
    return true;
  }

  void MarkStripLent(std::int32_t k) {
    StripNodes& strip = lent_[static_cast<std::size_t>(k)];
    std::vector<std::uint64_t> marked;
    try {
      marked.assign(rows_.Count(), 0);
    } catch (const std::bad_alloc&) {
      strip.outOfMemory = true;
      return;
    }
    if (k > 0) strips::CarryIn(Words(k - 1), rows_, marked.data());
    const std::int32_t left = interior_.left + k * kStripColumns;
    StripMarker marker(Words(k), marked.data(), rows_, strip);
    std::vector<std::int32_t> order;
    if (!marker.VisitBuckets(left, Columns(left), order)) strip.outOfMemory = true;
  }

  // A lent strip's nodes into the list; where they cannot all be had at once, one by
  // one, each that cannot be recorded drawn and counted as a failed mark.
  void Append(const std::vector<MarkNode>& nodes) {
    if (AppendFirst(list_, nodes)) return;
    for (const MarkNode& node : nodes) static_cast<void>(record_(node.x, node.y));
  }

  const StripVisit visit_;
  BandRunner* const bands_;
  PictureCanvas& canvas_;
  MarkList& list_;
  const ColorWord markColor_;
  const PictureRect interior_;
  const StripRows rows_;
  PassOutcome outcome_;
  ListRecord record_;
  // Class bits of the band's strips, strip after strip, rows_.Count() words each.
  std::vector<std::uint64_t> bits_;
  // Per row, the strip's pixels already recorded in the list.
  std::vector<std::uint64_t> marked_;
  // The rows of the strip's firing pixels, column after column.
  std::vector<std::int32_t> order_;
  // With threads lent: each strip's marks.
  std::vector<StripNodes> lent_;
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
