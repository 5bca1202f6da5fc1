// Measuring many inputs on a few threads at once while reporting them in input order.
#pragma once

#include <QStringList>
#include <cstddef>
#include <functional>
#include <string>

#include "app/measure/measure_input.h"
#include "app/measure/memory_budget.h"
#include "app/measure/worker_threads.h"

namespace tessivar::measure {

// Called on the calling thread, once per input, in input order.
using ResultSink = std::function<void(std::size_t index, const InputResult& result)>;
// Called on the calling thread whenever an input is done: inputs done, inputs in all,
// and the input that was just finished.
using ProgressSink = std::function<void(std::size_t done, std::size_t total, const QString&)>;

// How RunBatch starts its threads, and whom it tells when the system refused some.
struct BatchThreads {
  ThreadStarter start = StartThread;
  // Called on the calling thread: threads running, threads wanted, the system's reason.
  std::function<void(int started, int wanted, const std::string& reason)> onShortfall{};
};

// Measures every input with up to `jobs` of them in flight (at least one), their
// pictures' memory within `budget` (by default half of the machine's memory). When the
// system refuses threads, the run goes on with those started; with none, the calling
// thread measures every input itself and reports them afterwards. Returns the number
// of inputs that failed.
std::size_t RunBatch(const QStringList& inputs, int jobs, const MeasureOptions& options,
                     const ResultSink& onResult, const ProgressSink& onProgress,
                     const BatchThreads& threads = {}, MemoryBudget* budget = nullptr);

}  // namespace tessivar::measure
