/*
 * Labels runs with a union-find over their births, while the sums of open components sit in
 * reusable slots. Each row first joins and extends components through the runs above, then
 * completes those it did not reach, and only then becomes the row above. A join can leave a stored
 * event pointing at a former root, so stored events go through Root before use. Finish comes last,
 * because it moves the result out.
 */
#include "core/grains/component_scan.h"

#include <algorithm>
#include <utility>

#include "core/grains/row_bits.h"

namespace tessivar::core::grains {
namespace {

constexpr auto kNoEvent = static_cast<ComponentEvents::Event>(-1);

}  // namespace

void ComponentScan::AddRow(std::int32_t y, std::span<const std::uint32_t> grain,
                           std::span<const ColorWord> pixels, const RowClassifier& classifier) {
  here_.clear();
  std::size_t first = 0;
  ForEachRun(grain, [&](RowRun run) {
    // Runs of the row above that end left of this one touch no later run either.
    while (first < above_.size() && above_[first].end < run.start) ++first;
    ComponentEvents::Event root = kNoEvent;
    // Ends are exclusive, so equality is a diagonal touch: [3, 5) above and [5, 7) here meet at
    // pixels 4 and 5. The index first stays put, since one wide run above may touch several runs
    // here.
    for (std::size_t k = first; k < above_.size() && above_[k].start <= run.end; ++k) {
      const ComponentEvents::Event other = result_.events.Root(above_[k].event);
      root = root == kNoEvent ? other : Join(root, other);
    }
    if (root == kNoEvent) {
      root = Born(run, y);
    } else {
      Grow(OpenOf(root), run, y);
    }
    // Counted after the joins, so the run's chalk goes to the surviving component, and once
    // however many runs it touched.
    OpenOf(root).object.chalkArea += classifier.ChalkCount(pixels.subspan(
        static_cast<std::size_t>(run.start), static_cast<std::size_t>(run.end - run.start)));
    here_.push_back({run.start, run.end, root});
  });
  // Must come before the swap, while above_ still holds the previous row.
  CompleteUntouched(y);
  std::swap(above_, here_);
}

ScannedObjects ComponentScan::Finish() {
  for (const TrackedRun& run : above_) {
    const ComponentEvents::Event root = result_.events.Root(run.event);
    // A component may have several runs in the last row; the first completes it and the others
    // find it no longer live.
    if (result_.events.IsLive(root)) Complete(root);
  }
  above_.clear();
  return std::move(result_);
}

ComponentEvents::Event ComponentScan::Born(RowRun run, std::int32_t y) {
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(open_.size());
    open_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    // A reused slot still holds its former component, whose chalk would otherwise be added to.
    open_[slot] = Open{};
  }
  Open& open = open_[slot];
  open.object.firstX = run.start;
  open.object.firstY = y;
  open.object.box = {run.start, y, run.end, y + 1};
  open.object.moments = ObjectMoments::OfRun(run.start, run.end, y);
  open.lastRow = y;
  return result_.events.Birth(slot);
}

void ComponentScan::Grow(Open& open, RowRun run, std::int32_t y) {
  ScannedObject& object = open.object;
  object.moments.Merge(ObjectMoments::OfRun(run.start, run.end, y));
  object.box.left = std::min(object.box.left, run.start);
  object.box.right = std::max(object.box.right, run.end);
  object.box.bottom = y + 1;
  open.lastRow = y;
}

// Two open components meet: the later one joins the earlier, whose first pixel comes
// first in raster order.
ComponentEvents::Event ComponentScan::Join(ComponentEvents::Event a, ComponentEvents::Event b) {
  // Two runs above may already share a component, as the arms of a U do; merging it with itself
  // would double its sums.
  if (a == b) return a;
  const auto [earlier, later] = std::minmax(a, b);
  Open& keep = OpenOf(earlier);
  const Open& gone = OpenOf(later);
  keep.object.moments.Merge(gone.object.moments);
  keep.object.chalkArea += gone.object.chalkArea;
  ObjectBox& box = keep.object.box;
  box.left = std::min(box.left, gone.object.box.left);
  box.top = std::min(box.top, gone.object.box.top);
  box.right = std::max(box.right, gone.object.box.right);
  box.bottom = std::max(box.bottom, gone.object.box.bottom);
  keep.lastRow = std::max(keep.lastRow, gone.lastRow);
  // The slot is read before the join, which overwrites that entry with the parent's event.
  freeSlots_.push_back(result_.events.Value(later));
  result_.events.Join(earlier, later);
  return earlier;
}

// A component of the row above that no run of row y reached is complete.
void ComponentScan::CompleteUntouched(std::int32_t y) {
  for (const TrackedRun& run : above_) {
    const ComponentEvents::Event root = result_.events.Root(run.event);
    if (result_.events.IsLive(root) && OpenOf(root).lastRow < y) Complete(root);
  }
}

void ComponentScan::Complete(ComponentEvents::Event root) {
  const std::uint32_t slot = result_.events.Value(root);
  result_.objects.push_back(open_[slot].object);
  result_.events.SetFinished(root, static_cast<std::uint32_t>(result_.objects.size() - 1));
  freeSlots_.push_back(slot);
}

}  // namespace tessivar::core::grains
