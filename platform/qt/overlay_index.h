// The objects of a grain overlay by where they lie: a grid of cells over the picture, each
// listing the objects whose box reaches into it, so a repaint of part of a picture of
// millions of objects looks only at those near that part. About four bytes an object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/grain_view.h"

namespace tessivar::platform::qt {

class OverlayIndex {
 public:
  // Indexes the objects of `results` (not owned; it must outlive the index) on a
  // width x height picture. Throws std::bad_alloc when the memory cannot be had.
  void Build(const GrainResults& results, int width, int height);
  void Clear();

  // The objects whose box meets the picture rectangle `part` (half-open), each once, in
  // no particular order.
  std::vector<std::uint32_t> ObjectsIn(const core::ObjectBox& part) const;

 private:
  struct Cells {
    int left = 0;
    int top = 0;
    int right = 0;  // inclusive
    int bottom = 0;
  };
  Cells CellsOf(const core::ObjectBox& box) const;

  const GrainResults* results_ = nullptr;
  int cellShift_ = 7;
  int columns_ = 0;
  int rows_ = 0;
  // Cell c lists objects_[starts_[c]] up to objects_[starts_[c + 1]].
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> objects_;
};

}  // namespace tessivar::platform::qt
