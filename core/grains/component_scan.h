// The first pass of the labelling: row by row, runs of grain pixels are joined to the
// runs they touch in the row above (8-connected), and each component gathers its area,
// chalk pixels, box and moments. Only the components touching the latest row are kept
// open; a component that reaches no run of a row is complete and becomes an object, so
// the working memory is one record per open component plus one per finished object.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "core/grains/component_events.h"
#include "core/grains/grain_analysis.h"
#include "core/grains/object_moments.h"
#include "core/grains/row_bits.h"

namespace tessivar::core::grains {

// A complete component, as the first pass leaves it.
struct ScannedObject {
  ObjectMoments moments;  // its count is the area
  std::int64_t chalkArea = 0;
  ObjectBox box;
  std::int32_t firstX = 0;
  std::int32_t firstY = 0;
};

// What the first pass learned: the objects in the order they were completed (in blocks,
// so a growing picture of many specks is never copied whole), and the event table, whose
// finished roots name them.
struct ScannedObjects {
  std::deque<ScannedObject> objects;
  ComponentEvents events;
};

class ComponentScan {
 public:
  // Adds row y's runs; rows come in order from 0. `grain` holds the row's grain bits,
  // `pixels` its pixels, whose chalk is counted run by run.
  void AddRow(std::int32_t y, std::span<const std::uint32_t> grain,
              std::span<const ColorWord> pixels, const RowClassifier& classifier);
  // Completes the components that reach the last row and hands the result over.
  ScannedObjects Finish();

 private:
  struct Open {
    ScannedObject object;
    std::int32_t lastRow = 0;
  };
  struct TrackedRun {
    std::int32_t start;
    std::int32_t end;
    ComponentEvents::Event event;
  };

  ComponentEvents::Event Born(RowRun run, std::int32_t y);
  void Grow(Open& open, RowRun run, std::int32_t y);
  ComponentEvents::Event Join(ComponentEvents::Event a, ComponentEvents::Event b);
  void CompleteUntouched(std::int32_t y);
  void Complete(ComponentEvents::Event root);
  Open& OpenOf(ComponentEvents::Event root) { return open_[result_.events.Value(root)]; }

  std::vector<Open> open_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<TrackedRun> above_;
  std::vector<TrackedRun> here_;
  ScannedObjects result_;
};

}  // namespace tessivar::core::grains
