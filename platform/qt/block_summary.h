// Which mark colours each 8 x 8 block of the display buffer holds, so that a zoomed-out
// view reads one byte for a block that holds none instead of its 64 pixels. It follows
// the mark lists: the blocks of the pixels a list names are looked at again, and only
// those. Plain C++ over the canvas; the canvas itself is only read.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mark_list.h"
#include "core/picture_canvas.h"

namespace tessivar::platform::qt {

// The mark colours a part of the display buffer holds; combine with `|`.
enum MarkColours : std::uint8_t {
  kNoMarkColour = 0,
  kHoldsCyan = 1u << 0,
  kHoldsWhite = 1u << 1,
};

class BlockSummary {
 public:
  // Blocks are kBlockSize pixels square, aligned with the picture's top left.
  static constexpr int kBlockShift = 3;
  static constexpr int kBlockSize = 1 << kBlockShift;

  // Looks at every block of `canvas` (a new picture, or one changed anywhere).
  void Rebuild(const core::PictureCanvas& canvas);
  // The blocks of the pixels `marks` names are to be looked at again.
  void Invalidate(const core::MarkList& marks);
  // Looks again at the blocks named since the last look.
  void Refresh(const core::PictureCanvas& canvas);

  // The mark colours the pixels [left, right) x [top, bottom) of `canvas` hold (the
  // canvas the summary was last brought up to date with); the rectangle must lie on it.
  std::uint8_t ColoursIn(const core::PictureCanvas& canvas, int left, int top, int right,
                         int bottom) const;

  // Whether any block that meets rows [top, bottom) in each column of blocks holds a mark
  // colour, into `columns` (one entry a column of blocks): where none does, a view of
  // those rows can take its pixels as they are without a closer look.
  void MarksInRows(int top, int bottom, std::vector<std::uint8_t>& columns) const;

 private:
  std::uint8_t LookAt(const core::PictureCanvas& canvas, int blockX, int blockY) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> blocks_;
  // One bit a block: to be looked at again.
  std::vector<std::uint64_t> dirty_;
  bool anyDirty_ = false;
};

}  // namespace tessivar::platform::qt
