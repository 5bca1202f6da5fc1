// Measuring many inputs on a few threads at once while reporting them in input order.
#pragma once

#include <QStringList>
#include <cstddef>
#include <functional>

#include "app/measure/measure_input.h"
#include "app/measure/memory_budget.h"

namespace tessivar::measure {

// Called on the calling thread, once per input, in input order.
using ResultSink = std::function<void(std::size_t index, const InputResult& result)>;
// Called on the calling thread whenever an input is done: inputs done, inputs in all,
// and the input that was just finished.
using ProgressSink = std::function<void(std::size_t done, std::size_t total, const QString&)>;

// Measures every input with up to `jobs` of them in flight (at least one), their
// pictures' memory within `budget` (by default half of the machine's memory). Returns
// the number of inputs that failed.
std::size_t RunBatch(const QStringList& inputs, int jobs, const MeasureOptions& options,
                     const ResultSink& onResult, const ProgressSink& onProgress,
                     MemoryBudget* budget = nullptr);

}  // namespace tessivar::measure
