/*
 * Keeps one byte of mark colours for each block of the canvas and answers colour queries from
 * those bytes, going back to the pixels only where a block lies partly inside the queried
 * rectangle. Rebuild sizes the tables and fills them; after that, Invalidate only sets bits and
 * Refresh does the looking. The queries don't check those bits, so a Refresh has to come between
 * an Invalidate and the next query, or they answer from old bytes.
 */
#include "platform/qt/block_summary.h"

#include <algorithm>
#include <bit>

namespace tessivar::platform::qt {
namespace {

// Compares the whole colour word, so a pixel that differs from a mark colour in any bit counts as
// unmarked.
std::uint8_t ColoursOf(core::ColorWord colour) {
  if (colour == core::kWhiteMark) return kHoldsWhite;
  return colour == core::kCyanMark ? kHoldsCyan : kNoMarkColour;
}

// The mark colours of the pixels [left, right) x [top, bottom), stopping at white, which
// wins over cyan wherever both lie.
std::uint8_t ScanPixels(const core::PictureCanvas& canvas, int left, int top, int right,
                        int bottom) {
  const auto pixels = canvas.Pixels();
  std::uint8_t found = kNoMarkColour;
  for (int y = top; y < bottom; ++y) {
    const auto row = pixels.subspan(canvas.Index(left, y), static_cast<std::size_t>(right - left));
    for (const core::ColorWord colour : row) found |= ColoursOf(colour);
    // Tested once a row, so the result may hold cyan beside white, but cyan in later rows goes
    // unreported.
    if (found & kHoldsWhite) return found;
  }
  return found;
}

}  // namespace

void BlockSummary::Rebuild(const core::PictureCanvas& canvas) {
  // Rounds up so that a partial block at the edge gets its own entry: a width of 17 gives (17 + 7)
  // >> 3 = 3 columns, the last one pixel wide.
  columns_ = (canvas.Width() + kBlockSize - 1) >> kBlockShift;
  rows_ = (canvas.Height() + kBlockSize - 1) >> kBlockShift;
  const std::size_t count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  blocks_.assign(count, kNoMarkColour);
  // Drops requests still pending from before, since every block is looked at below.
  dirty_.assign((count + 63) / 64, 0);
  anyDirty_ = false;
  for (int by = 0; by < rows_; ++by) {
    for (int bx = 0; bx < columns_; ++bx) {
      blocks_[static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_) +
              static_cast<std::size_t>(bx)] = LookAt(canvas, bx, by);
    }
  }
}

void BlockSummary::Invalidate(const core::MarkList& marks) {
  for (const core::MarkNode& node : marks.Nodes()) {
    const int bx = node.x >> kBlockShift;
    const int by = node.y >> kBlockShift;
    // Nodes outside the block grid are skipped, as their index would miss the tables or hit
    // another row's block; x = -1 shifts to -1 and is caught here.
    if (bx < 0 || by < 0 || bx >= columns_ || by >= rows_) continue;
    const std::size_t block = static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_) +
                              static_cast<std::size_t>(bx);
    // Block 70 is bit 6 of word 1. Many nodes in one block set the same bit, so Refresh looks at
    // it once.
    dirty_[block / 64] |= std::uint64_t{1} << (block % 64);
    anyDirty_ = true;
  }
}

void BlockSummary::Refresh(const core::PictureCanvas& canvas) {
  if (!anyDirty_) return;
  for (std::size_t word = 0; word < dirty_.size(); ++word) {
    // Each round takes the lowest set bit and then clears it, so the cost follows the number of
    // dirty blocks.
    for (std::uint64_t bits = dirty_[word]; bits != 0; bits &= bits - 1) {
      const std::size_t block = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      const int bx = static_cast<int>(block % static_cast<std::size_t>(columns_));
      const int by = static_cast<int>(block / static_cast<std::size_t>(columns_));
      blocks_[block] = LookAt(canvas, bx, by);
    }
    dirty_[word] = 0;
  }
  anyDirty_ = false;
}

std::uint8_t BlockSummary::LookAt(const core::PictureCanvas& canvas, int blockX, int blockY) const {
  const int left = blockX << kBlockShift;
  const int top = blockY << kBlockShift;
  // Every pixel of the block, not stopping at white: the summary says all it holds.
  std::uint8_t found = kNoMarkColour;
  // Edge blocks are clipped to the canvas, otherwise the span would run on into the next row's
  // pixels.
  const int right = std::min(left + kBlockSize, canvas.Width());
  const int bottom = std::min(top + kBlockSize, canvas.Height());
  for (int y = top; y < bottom; ++y) {
    const auto row =
        canvas.Pixels().subspan(canvas.Index(left, y), static_cast<std::size_t>(right - left));
    for (const core::ColorWord colour : row) found |= ColoursOf(colour);
  }
  return found;
}

void BlockSummary::MarksInRows(int top, int bottom, std::vector<std::uint8_t>& columns) const {
  columns.assign(static_cast<std::size_t>(columns_), kNoMarkColour);
  // The last row is bottom - 1 because bottom is exclusive: rows [8, 16) touch block row 1 only.
  // Nothing is clamped, so the rows must lie on the picture.
  for (int by = top >> kBlockShift; by <= (bottom - 1) >> kBlockShift; ++by) {
    const std::uint8_t* line =
        blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_);
    for (std::size_t bx = 0; bx < columns.size(); ++bx) columns[bx] |= line[bx];
  }
}

std::uint8_t BlockSummary::ColoursIn(const core::PictureCanvas& canvas, int left, int top,
                                     int right, int bottom) const {
  std::uint8_t found = kNoMarkColour;
  const int lastX = (right - 1) >> kBlockShift;
  const int lastY = (bottom - 1) >> kBlockShift;
  for (int by = top >> kBlockShift; by <= lastY; ++by) {
    const int blockTop = by << kBlockShift;
    const int rowTop = std::max(top, blockTop);
    const int rowBottom = std::min(bottom, blockTop + kBlockSize);
    // A block cut off by the canvas edge counts as whole once all its existing rows are covered:
    // with height 20, block row 2 is whole for rows 16 to 20.
    const bool wholeRows =
        rowTop == blockTop && rowBottom == std::min(blockTop + kBlockSize, canvas.Height());
    const std::uint8_t* line =
        blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_);
    for (int bx = left >> kBlockShift; bx <= lastX; ++bx) {
      // With cyan found, a cyan-only block is skipped, while one holding white still leaves a bit
      // and is examined.
      const std::uint8_t held = line[bx];
      // A block that holds nothing, or only what is found already, needs no closer look.
      if ((held & ~found) == 0) continue;
      const int blockLeft = bx << kBlockShift;
      const int columnLeft = std::max(left, blockLeft);
      const int columnRight = std::min(right, blockLeft + kBlockSize);
      const bool whole = wholeRows && columnLeft == blockLeft &&
                         columnRight == std::min(blockLeft + kBlockSize, canvas.Width());
      // The byte speaks for the entire block, so for a partly covered one its mark may lie outside
      // the rectangle and the pixels must decide.
      found |= whole ? held : ScanPixels(canvas, columnLeft, rowTop, columnRight, rowBottom);
      if (found & kHoldsWhite) return found;
    }
  }
  return found;
}

}  // namespace tessivar::platform::qt
