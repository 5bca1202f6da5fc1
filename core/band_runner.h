// Work on one picture split into bands of rows, run by the threads that are free to help
// it. The work says how few rows make a band worth handing out; the runner says how many
// bands there are now and runs them, the calling thread among the runners. Every band's
// result must be independent of where the borders fall, so that any split gives the same
// bytes as one band.
#pragma once

#include <cstdint>

#include "core/function_ref.h"

namespace tessivar::core {

// The rows of one band: begin <= y < end.
struct RowRange {
  std::int32_t begin = 0;
  std::int32_t end = 0;
};

class BandRunner {
 public:
  virtual ~BandRunner() = default;

  // How many bands `rows` rows (at least 1) should make now, each of at least `minRows`
  // rows: 1 when no thread is free to help.
  virtual std::int32_t Bands(std::int32_t rows, std::int32_t minRows) = 0;
  // Calls `work(band)` for every band in [0, bands), some of them at once on other
  // threads, and returns once every call has returned. `work` must not throw.
  virtual void Run(std::int32_t bands, FunctionRef<void(std::int32_t band)> work) = 0;
};

// The rows of band `band` of `bands` over `rows` rows: the bands in order, as even as
// whole rows allow.
constexpr RowRange BandRows(std::int32_t rows, std::int32_t bands, std::int32_t band) {
  const auto edge = [&](std::int32_t k) {
    return static_cast<std::int32_t>(std::int64_t{rows} * k / bands);
  };
  return {edge(band), edge(band + 1)};
}

// How many bands [0, rows) makes on `runner` now, each of at least `minRows` rows (1
// without a runner, or when `rows` is 0).
std::int32_t BandCount(BandRunner* runner, std::int32_t rows, std::int32_t minRows);

// Calls `work(rows of the band, band)` for each of `bands` bands over [0, rows) on
// `runner`, or on the calling thread without one. For work that keeps a result per band.
void RunBands(BandRunner* runner, std::int32_t rows, std::int32_t bands,
              FunctionRef<void(RowRange rows, std::int32_t band)> work);

// Both at once, for work that keeps nothing per band. Nothing when `rows` is 0.
void ForEachBand(BandRunner* runner, std::int32_t rows, std::int32_t minRows,
                 FunctionRef<void(RowRange rows)> work);

}  // namespace tessivar::core
