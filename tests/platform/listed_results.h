// Grain results made of a list of objects, for the overlay's and the table's tests: each
// object's box and kind, a reason for the left-out ones, and one figure column that
// sorts by the value given.
#pragma once

#include <string>
#include <vector>

#include "platform/grain_view.h"

namespace tessivar::platform::qt::window_testing {

struct ListedObject {
  core::ObjectBox box;
  GrainMarkKind kind = GrainMarkKind::kSoundGrain;
  double figure = 0.0;
};

class ListedResults : public GrainResults {
 public:
  explicit ListedResults(std::vector<ListedObject> objects) : objects_(std::move(objects)) {}

  std::size_t ObjectCount() const override { return objects_.size(); }
  GrainMark MarkOf(std::size_t object) const override {
    return {static_cast<std::int32_t>(object) + 1, objects_[object].kind, objects_[object].box};
  }
  std::string ReasonOf(std::size_t object) const override {
    return objects_[object].kind == GrainMarkKind::kLeftOut ? "edge" : "";
  }
  // Number and figure.
  std::size_t ColumnCount() const override { return 2; }
  std::string Heading(std::size_t column) const override { return column == 0 ? "No." : "Figure"; }
  std::string CellText(std::size_t object, std::size_t column) const override {
    return column == 0 ? std::to_string(object + 1) : std::to_string(objects_[object].figure);
  }
  double SortKey(std::size_t object, std::size_t column) const override {
    return column == 0 ? static_cast<double>(object + 1) : objects_[object].figure;
  }

 private:
  std::vector<ListedObject> objects_;
};

}  // namespace tessivar::platform::qt::window_testing
