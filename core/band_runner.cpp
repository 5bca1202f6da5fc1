/*
 * Splits rows into numbered bands for a runner, or does them as one band on the calling thread
 * without one.
 */
#include "core/band_runner.h"

namespace tessivar::core {

std::int32_t BandCount(BandRunner* runner, std::int32_t rows, std::int32_t minRows) {
  if (runner == nullptr || rows <= 0) return 1;
  return runner->Bands(rows, minRows);
}

void RunBands(BandRunner* runner, std::int32_t rows, std::int32_t bands,
              FunctionRef<void(RowRange rows, std::int32_t band)> work) {
  if (rows <= 0) return;
  if (runner == nullptr || bands <= 1) {
    work({0, rows}, 0);
    return;
  }
  // The runner knows only band numbers, so this finds each band's rows: 10 rows in 4 bands start
  // at 0, 2, 5 and 7.
  const auto band = [&](std::int32_t k) { work(BandRows(rows, bands, k), k); };
  runner->Run(bands, band);
}

void ForEachBand(BandRunner* runner, std::int32_t rows, std::int32_t minRows,
                 FunctionRef<void(RowRange rows)> work) {
  const auto band = [&](RowRange range, std::int32_t) { work(range); };
  RunBands(runner, rows, BandCount(runner, rows, minRows), band);
}

}  // namespace tessivar::core
