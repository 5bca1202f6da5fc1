#include "core/grains/core_watershed.h"

#include "core/grains/pixel_forest.h"

namespace tessivar::core::grains {
namespace {

// A queue per depth, deepest first, first in first out within one. Every pixel enters
// once, so the queue of a depth takes the room of that depth's pixels in `order`.
class DepthQueues {
 public:
  DepthQueues(std::span<const std::uint32_t> order, std::span<const std::int32_t> squared)
      : squared_(squared), slots_(order.size()) {
    const std::int32_t deepest = order.empty() ? 0 : squared[order.front()];
    queueOf_.assign(static_cast<std::size_t>(deepest) + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto value = static_cast<std::size_t>(squared[order[i]]);
      if (i == 0 || squared[order[i - 1]] != squared[order[i]]) {
        queueOf_[value] = static_cast<std::uint32_t>(heads_.size());
        heads_.push_back(static_cast<std::uint32_t>(i));
      }
    }
    tails_ = heads_;
  }

  void Push(std::uint32_t p) {
    const std::uint32_t queue = queueOf_[static_cast<std::size_t>(squared_[p])];
    slots_[tails_[queue]++] = p;
    if (queue < current_) current_ = queue;
  }

  // The next pixel, or false when every queue is empty.
  bool Pop(std::uint32_t& p) {
    while (current_ < heads_.size() && heads_[current_] == tails_[current_]) ++current_;
    if (current_ == heads_.size()) return false;
    p = slots_[heads_[current_]++];
    return true;
  }

 private:
  std::span<const std::int32_t> squared_;
  std::vector<std::uint32_t> slots_;
  std::vector<std::uint32_t> queueOf_;  // by squared distance
  std::vector<std::uint32_t> heads_;
  std::vector<std::uint32_t> tails_;
  std::size_t current_ = 0;
};

}  // namespace

std::vector<std::uint32_t> GrowParts(std::span<const std::uint32_t> order,
                                     std::span<const std::int32_t> squared, std::int32_t width,
                                     std::span<const std::uint32_t> seeds) {
  // Outside pixels are marked as claimed, so one test tells a pixel still to take.
  constexpr std::uint32_t kOutside = 0xFFFFFFFFu;
  std::vector<std::uint32_t> parts(squared.size(), kOutside);
  for (const std::uint32_t p : order) parts[p] = 0;
  DepthQueues queues(order, squared);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    parts[seeds[i]] = static_cast<std::uint32_t>(i + 1);
    queues.Push(seeds[i]);
  }
  const auto offsets = NeighbourOffsets(width);
  std::uint32_t p = 0;
  while (queues.Pop(p)) {
    const std::uint32_t part = parts[p];
    for (const std::ptrdiff_t offset : offsets) {
      const auto q = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(p) + offset);
      if (parts[q] != 0) continue;
      parts[q] = part;
      queues.Push(q);
    }
  }
  for (std::uint32_t& part : parts) {
    if (part == kOutside) part = 0;
  }
  return parts;
}

}  // namespace tessivar::core::grains
