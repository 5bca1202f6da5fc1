#include "core/mark_list.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace tessivar::core {
namespace {

constexpr std::size_t kBitsPerWord = 64;

bool TestBit(const std::vector<std::uint64_t>& bits, std::size_t bit) {
  return (bits[bit / kBitsPerWord] >> (bit % kBitsPerWord)) & 1u;
}

void SetBit(std::vector<std::uint64_t>& bits, std::size_t bit) {
  bits[bit / kBitsPerWord] |= std::uint64_t{1} << (bit % kBitsPerWord);
}

}  // namespace

bool MarkList::Contains(std::int32_t x, std::int32_t y) const {
  if (!index_.empty() && x >= 0 && y >= 0 && x < indexWidth_ && y < indexHeight_) {
    return TestBit(index_, BitOf(x, y));
  }
  for (const MarkNode& node : nodes_) {
    if (node.x == x && node.y == y) return true;
  }
  return false;
}

void MarkList::Clear() {
  std::deque<MarkNode>().swap(nodes_);
  ReleaseIndex();
}

void MarkList::ReleaseIndex() {
  index_.clear();
  index_.shrink_to_fit();
  indexWidth_ = 0;
  indexHeight_ = 0;
}

bool MarkList::EnsureIndex(const PictureCanvas& canvas) noexcept {
  if (!index_.empty() && indexWidth_ == canvas.Width() && indexHeight_ == canvas.Height()) {
    return true;
  }
  const std::size_t pixels =
      static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
  try {
    index_.assign((pixels + kBitsPerWord - 1) / kBitsPerWord, 0);
  } catch (const std::bad_alloc&) {
    ReleaseIndex();
    return false;
  }
  indexWidth_ = canvas.Width();
  indexHeight_ = canvas.Height();
  for (const MarkNode& node : nodes_) {
    if (canvas.Contains(node.x, node.y)) SetBit(index_, BitOf(node.x, node.y));
  }
  return true;
}

bool MarkList::TryAppend(const MarkNode& node) noexcept {
  if (nodes_.size() >= capacityLimit_) return false;
  try {
    nodes_.push_back(node);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

MarkOutcome Mark(MarkList& list, PictureCanvas& canvas, std::int32_t x, std::int32_t y,
                 ColorWord color) {
  if (!canvas.Contains(x, y)) return MarkOutcome::kMarked;
  MarkOutcome outcome = MarkOutcome::kMarked;
  if (!list.EnsureIndex(canvas)) {
    outcome = MarkOutcome::kAllocationFailed;
  } else if (!TestBit(list.index_, list.BitOf(x, y))) {
    if (list.TryAppend({x, y, canvas.Get(x, y)})) {
      SetBit(list.index_, list.BitOf(x, y));
    } else {
      outcome = MarkOutcome::kAllocationFailed;
    }
  }
  canvas.Set(x, y, color);
  return outcome;
}

MarkOutcome MarkFirst(MarkList& list, PictureCanvas& canvas, std::int32_t x, std::int32_t y,
                      ColorWord color) {
  // An index would have to learn the pixel; dropping it is simpler, and Mark rebuilds
  // it from the nodes if it is ever needed again.
  if (!list.index_.empty()) list.ReleaseIndex();
  const bool recorded = list.TryAppend({x, y, canvas.Get(x, y)});
  canvas.Set(x, y, color);
  return recorded ? MarkOutcome::kMarked : MarkOutcome::kAllocationFailed;
}

void RestoreMarks(MarkList& list, PictureCanvas& canvas) {
  // Marks lie column by column, rows apart, so fetch a few nodes ahead.
  constexpr std::ptrdiff_t kAhead = 8;
  const auto& nodes = list.Nodes();
  auto ahead = nodes.begin() + std::min<std::ptrdiff_t>(kAhead, std::ssize(nodes));
  for (const MarkNode& node : nodes) {
    if (ahead != nodes.end()) {
      if (canvas.Contains(ahead->x, ahead->y)) {
        __builtin_prefetch(canvas.Pixels().data() + canvas.Index(ahead->x, ahead->y), 1);
      }
      ++ahead;
    }
    canvas.Set(node.x, node.y, node.saved);
  }
  list.Clear();
}

}  // namespace tessivar::core
