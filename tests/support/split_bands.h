// A band runner for tests that splits as finely as it can: every row a band of its own,
// run on the calling thread from the last band to the first, so any result that leaned
// on the rows' order or on a band's borders would show.
#pragma once

#include "core/band_runner.h"

namespace tessivar::testing {

class EveryRowABand final : public core::BandRunner {
 public:
  std::int32_t Bands(std::int32_t rows, std::int32_t) override { return rows; }
  void Run(std::int32_t bands, core::FunctionRef<void(std::int32_t band)> work) override {
    for (std::int32_t band = bands - 1; band >= 0; --band) work(band);
    ++runs;
  }

  // How many times Run was called, so a test knows the work was split.
  int runs = 0;
};

}  // namespace tessivar::testing
