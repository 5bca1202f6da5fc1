// The equivalence table of the labelling. A component is born wherever a run of grain
// pixels touches no run of the row above: that run's birth is one event, numbered in
// raster order. Components that meet are joined under their earliest event, so the
// earliest event of an object is the run holding its first pixel. One 32-bit entry per
// event: a parent, or at a root the live component's slot or the finished object.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace tessivar::core::grains {

class ComponentEvents {
 public:
  using Event = std::uint32_t;

  // Events a picture may hold: each is a run, and a row of w pixels holds at most
  // (w + 1) / 2 of them, so a picture within 2^28 pixels stays well below.
  static constexpr std::uint32_t kMaxIndex = (std::uint32_t{1} << 30) - 1;

  // A new event whose component lives in `slot`.
  Event Birth(std::uint32_t slot) {
    entries_.push_back(kLive | slot);
    return static_cast<Event>(entries_.size() - 1);
  }

  // The root event of e's component, halving the path on the way.
  Event Root(Event e) {
    while (!IsRoot(entries_[e])) {
      const Event parent = entries_[e];
      if (!IsRoot(entries_[parent])) entries_[e] = entries_[parent];
      e = parent;
    }
    return e;
  }

  bool IsLive(Event root) const { return (entries_[root] & kTagMask) == kLive; }
  bool IsFinished(Event root) const { return (entries_[root] & kTagMask) == kFinished; }
  // The slot of a live root, or the object of a finished one.
  std::uint32_t Value(Event root) const { return entries_[root] & kMaxIndex; }

  // Hangs root `later` under root `earlier`.
  void Join(Event earlier, Event later) {
    assert(earlier < later);
    entries_[later] = earlier;
  }
  void SetLive(Event root, std::uint32_t slot) { entries_[root] = kLive | slot; }
  void SetFinished(Event root, std::uint32_t object) { entries_[root] = kFinished | object; }

  std::size_t Size() const { return entries_.size(); }
  std::size_t CapacityBytes() const { return entries_.capacity() * sizeof(std::uint32_t); }

 private:
  static constexpr std::uint32_t kTagMask = std::uint32_t{3} << 30;
  static constexpr std::uint32_t kLive = std::uint32_t{2} << 30;
  static constexpr std::uint32_t kFinished = std::uint32_t{3} << 30;

  static bool IsRoot(std::uint32_t entry) { return (entry & kTagMask) != 0; }

  std::vector<std::uint32_t> entries_;
};

}  // namespace tessivar::core::grains
