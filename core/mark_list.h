// The undo list of one outline pass: every pixel the pass marked, once, in the order it
// was first marked, with the colour it had just before. Restoring puts those colours
// back so a pass can remove its own marks exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "core/band_runner.h"
#include "core/color_word.h"
#include "core/picture_canvas.h"

namespace tessivar::core {

struct MarkNode {
  std::int32_t x = 0;
  std::int32_t y = 0;
  // The canvas colour of (x, y) just before this list first marked it.
  ColorWord saved = 0;

  friend bool operator==(const MarkNode&, const MarkNode&) = default;
};

enum class [[nodiscard]] MarkOutcome{
    kMarked,
    // No node could be recorded; the pixel was drawn all the same.
    kAllocationFailed,
};

inline constexpr std::size_t kNoCapacityLimit = std::numeric_limits<std::size_t>::max();

class MarkList {
 public:
  // `capacityLimit` caps the number of nodes; a mark beyond it fails as an allocation
  // would, which lets tests reach that path.
  explicit MarkList(std::size_t capacityLimit = kNoCapacityLimit) : capacityLimit_(capacityLimit) {}

  bool Empty() const { return nodes_.empty(); }
  std::size_t Size() const { return nodes_.size(); }
  // The nodes in first-mark order.
  const std::deque<MarkNode>& Nodes() const { return nodes_; }
  bool Contains(std::int32_t x, std::int32_t y) const;

  void SetCapacityLimit(std::size_t capacityLimit) { capacityLimit_ = capacityLimit; }
  std::size_t CapacityLimit() const { return capacityLimit_; }

  // Forgets every node without restoring anything; the marks stay on the canvas.
  void Clear();
  // Frees the per-pixel membership index; it is rebuilt from the nodes if needed again.
  void ReleaseIndex();

  friend MarkOutcome Mark(MarkList& list, PictureCanvas& canvas, std::int32_t x, std::int32_t y,
                          ColorWord color);
  friend MarkOutcome RecordFirst(MarkList& list, std::int32_t x, std::int32_t y);
  friend bool AppendFirst(MarkList& list, const std::vector<MarkNode>& nodes);
  friend void SaveAndDraw(MarkList& list, PictureCanvas& canvas, ColorWord color,
                          BandRunner* bands);
  friend void RestoreMarks(MarkList& list, PictureCanvas& canvas, BandRunner* bands);

 private:
  bool EnsureIndex(const PictureCanvas& canvas) noexcept;
  bool TryAppend(const MarkNode& node) noexcept;
  std::size_t BitOf(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(indexWidth_) +
           static_cast<std::size_t>(x);
  }

  // Blocks of nodes rather than one array, so growing the list never copies it and a
  // pass never holds two copies of its marks.
  std::deque<MarkNode> nodes_;
  // One bit per canvas pixel: set when the pixel has a node.
  std::vector<std::uint64_t> index_;
  std::int32_t indexWidth_ = 0;
  std::int32_t indexHeight_ = 0;
  std::size_t capacityLimit_;
};

// Records (x, y) with its current colour unless the list already holds it, then draws
// `color` there. A pixel outside the canvas is left alone.
MarkOutcome Mark(MarkList& list, PictureCanvas& canvas, std::int32_t x, std::int32_t y,
                 ColorWord color);

// Records (x, y) without looking it up, reading it or drawing it, for a scan that knows
// the list does not hold the pixel yet and whose marks change none of its later tests;
// SaveAndDraw then saves the pixel's colour and draws the mark. The pixel must lie on
// the canvas.
MarkOutcome RecordFirst(MarkList& list, std::int32_t x, std::int32_t y);

// RecordFirst for each of `nodes` in their order, all at once; false, with nothing
// recorded, when they cannot all be had.
bool AppendFirst(MarkList& list, const std::vector<MarkNode>& nodes);

// Saves the colour of every node and draws `color` there. The nodes are distinct pixels,
// so this is exactly what marking them one by one in their order does; they are shared
// out in bands on `bands` when given.
void SaveAndDraw(MarkList& list, PictureCanvas& canvas, ColorWord color,
                 BandRunner* bands = nullptr);

// Puts every saved colour back and empties the list. The nodes are distinct pixels, so
// any order is the first-mark order's result; with `bands` they are shared out.
void RestoreMarks(MarkList& list, PictureCanvas& canvas, BandRunner* bands = nullptr);

}  // namespace tessivar::core
