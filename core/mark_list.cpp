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

MarkOutcome RecordFirst(MarkList& list, std::int32_t x, std::int32_t y) {
  // An index would have to learn the pixel; dropping it is simpler, and Mark rebuilds
  // it from the nodes if it is ever needed again.
  if (!list.index_.empty()) list.ReleaseIndex();
  return list.TryAppend({x, y, 0}) ? MarkOutcome::kMarked : MarkOutcome::kAllocationFailed;
}

bool AppendFirst(MarkList& list, const std::vector<MarkNode>& nodes) {
  const std::size_t limit = list.capacityLimit_;
  if (nodes.size() > limit || list.nodes_.size() > limit - nodes.size()) return false;
  if (!list.index_.empty()) list.ReleaseIndex();
  try {
    // Inserting at the end leaves the list as it was where memory runs out.
    list.nodes_.insert(list.nodes_.end(), nodes.begin(), nodes.end());
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

namespace {

// Nodes a band takes at least: each one is a read and a write far from the last.
constexpr std::int32_t kMinBandNodes = 1 << 14;
// Marks lie column by column, rows apart, so fetch a few nodes ahead.
constexpr std::size_t kAhead = 8;

// Calls `visit(node, pixel)` for every node on its canvas pixel, in bands on `bands`,
// fetching the pixels of later nodes ahead.
template <class Visit>
void VisitNodes(std::deque<MarkNode>& nodes, PictureCanvas& canvas, BandRunner* bands,
                Visit visit) {
  ColorWord* pixels = canvas.Pixels().data();
  const auto count = static_cast<std::int32_t>(nodes.size());
  ForEachBand(bands, count, kMinBandNodes, [&](RowRange range) {
    const auto begin = static_cast<std::size_t>(range.begin);
    const auto end = static_cast<std::size_t>(range.end);
    for (std::size_t k = begin; k < end; ++k) {
      if (k + kAhead < end) {
        const MarkNode& ahead = nodes[k + kAhead];
        if (canvas.Contains(ahead.x, ahead.y)) {
          __builtin_prefetch(pixels + canvas.Index(ahead.x, ahead.y), 1);
        }
      }
      MarkNode& node = nodes[k];
      if (canvas.Contains(node.x, node.y)) visit(node, pixels[canvas.Index(node.x, node.y)]);
    }
  });
}

}  // namespace

void SaveAndDraw(MarkList& list, PictureCanvas& canvas, ColorWord color, BandRunner* bands) {
  VisitNodes(list.nodes_, canvas, bands, [color](MarkNode& node, ColorWord& pixel) {
    node.saved = pixel;
    pixel = color;
  });
}

void RestoreMarks(MarkList& list, PictureCanvas& canvas, BandRunner* bands) {
  VisitNodes(list.nodes_, canvas, bands,
             [](const MarkNode& node, ColorWord& pixel) { pixel = node.saved; });
  list.Clear();
}

}  // namespace tessivar::core
