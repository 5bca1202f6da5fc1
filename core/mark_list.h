// The undo list of one outline pass: every pixel the pass marked, once, in the order it
// was first marked, with the colour it had just before. Restoring puts those colours
// back so a pass can remove its own marks exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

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
  friend MarkOutcome MarkFirst(MarkList& list, PictureCanvas& canvas, std::int32_t x,
                               std::int32_t y, ColorWord color);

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

// Records (x, y) with its current colour without looking it up, for a scan that knows
// the list does not hold the pixel yet, then draws `color` there. The pixel must lie on
// the canvas.
MarkOutcome MarkFirst(MarkList& list, PictureCanvas& canvas, std::int32_t x, std::int32_t y,
                      ColorWord color);

// Puts every saved colour back, in first-mark order, and empties the list.
void RestoreMarks(MarkList& list, PictureCanvas& canvas);

}  // namespace tessivar::core
