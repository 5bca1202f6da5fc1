#include "core/grains/component_scan.h"

#include <algorithm>
#include <utility>

#include "core/grains/row_bits.h"

namespace tessivar::core::grains {
namespace {

constexpr auto kNoEvent = static_cast<ComponentEvents::Event>(-1);

}  // namespace

void ComponentScan::AddRow(std::int32_t y, std::span<const std::uint32_t> grain,
                           std::span<const std::uint32_t> chalk) {
  here_.clear();
  std::size_t first = 0;
  ForEachRun(grain, [&](RowRun run) {
    // Runs of the row above that end left of this one touch no later run either.
    while (first < above_.size() && above_[first].end < run.start) ++first;
    ComponentEvents::Event root = kNoEvent;
    for (std::size_t k = first; k < above_.size() && above_[k].start <= run.end; ++k) {
      const ComponentEvents::Event other = result_.events.Root(above_[k].event);
      root = root == kNoEvent ? other : Join(root, other);
    }
    if (root == kNoEvent) {
      root = Born(run, y);
    } else {
      Grow(OpenOf(root), run, y);
    }
    OpenOf(root).chalkArea += CountBits(chalk, run.start, run.end);
    here_.push_back({run.start, run.end, root});
  });
  CompleteUntouched(y);
  std::swap(above_, here_);
}

ScannedObjects ComponentScan::Finish() {
  for (const TrackedRun& run : above_) {
    const ComponentEvents::Event root = result_.events.Root(run.event);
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
    open_[slot] = Open{};
  }
  Open& open = open_[slot];
  open.firstX = run.start;
  open.firstY = y;
  open.box = {run.start, y, run.end, y + 1};
  open.moments = ObjectMoments::OfRun(run.start, run.end, y);
  open.lastRow = y;
  return result_.events.Birth(slot);
}

void ComponentScan::Grow(Open& open, RowRun run, std::int32_t y) {
  open.moments.Merge(ObjectMoments::OfRun(run.start, run.end, y));
  open.box.left = std::min(open.box.left, run.start);
  open.box.right = std::max(open.box.right, run.end);
  open.box.bottom = y + 1;
  open.lastRow = y;
}

// Two open components meet: the later one joins the earlier, whose first pixel comes
// first in raster order.
ComponentEvents::Event ComponentScan::Join(ComponentEvents::Event a, ComponentEvents::Event b) {
  if (a == b) return a;
  const auto [earlier, later] = std::minmax(a, b);
  Open& keep = OpenOf(earlier);
  const Open& gone = OpenOf(later);
  keep.moments.Merge(gone.moments);
  keep.chalkArea += gone.chalkArea;
  keep.box.left = std::min(keep.box.left, gone.box.left);
  keep.box.top = std::min(keep.box.top, gone.box.top);
  keep.box.right = std::max(keep.box.right, gone.box.right);
  keep.box.bottom = std::max(keep.box.bottom, gone.box.bottom);
  keep.lastRow = std::max(keep.lastRow, gone.lastRow);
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
  const Open& open = open_[slot];
  GrainObject object;
  object.x = open.firstX;
  object.y = open.firstY;
  object.box = open.box;
  object.area = open.moments.count;
  object.chalkArea = open.chalkArea;
  result_.objects.push_back(object);
  result_.moments.push_back(open.moments);
  result_.events.SetFinished(root, static_cast<std::uint32_t>(result_.objects.size() - 1));
  freeSlots_.push_back(slot);
}

}  // namespace tessivar::core::grains
