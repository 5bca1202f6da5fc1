#include "app/measure/batch_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "app/measure/measure_report.h"
#include "core/band_pool.h"

namespace tessivar::measure {
namespace {

// What the workers hand back to the calling thread.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<InputResult>> results;
  std::size_t done = 0;
  std::size_t lastDone = 0;
};

// What a worker does once no input is left for it.
enum class WhenDone {
  kHelp,    // lends itself to the pictures still in flight until the run ends
  kReturn,  // the calling thread measuring alone: there is nobody to help
};

// The one place where running out of memory in a measurement becomes a failed input.
InputResult MeasureGuarded(const QString& input, const MeasureOptions& options,
                           std::vector<core::ColorWord>& spare,
                           std::vector<std::uint32_t>& spareLabels, WorkerMemory& memory,
                           core::BandPool& bands) {
  try {
    return MeasureInput(input, options, &spare, &memory, &spareLabels, &bands);
  } catch (const std::bad_alloc&) {
    InputResult result;
    result.input = input;
    result.error = QStringLiteral("Not enough memory to measure \"%1\".").arg(input);
    return result;
  }
}

void Work(const QStringList& inputs, const MeasureOptions& options, std::atomic<qsizetype>& next,
          MemoryBudget& budget, Shared& shared, core::BandPool& bands, WhenDone whenDone) {
  // Each worker decodes every picture into the buffer of its last one, and holds that
  // buffer's share of the budget between pictures. Annotating, it also labels each
  // picture's grains in the labels of its last one and draws one image at a time: two
  // more buffers of the canvas's size.
  std::vector<core::ColorWord> spare;
  std::vector<std::uint32_t> spareLabels;
  WorkerMemory memory(budget, (options.annotateDir ? 2 : 0) + ReportBuffersPerCanvas(options));
  for (qsizetype i = next++; i < inputs.size(); i = next++) {
    InputResult result = MeasureGuarded(inputs[i], options, spare, spareLabels, memory, bands);
    memory.KeepOnly(static_cast<std::int64_t>(spare.capacity() * sizeof(core::ColorWord) +
                                              spareLabels.capacity() * sizeof(std::uint32_t)));
    const std::lock_guard lock(shared.mutex);
    shared.results[static_cast<std::size_t>(i)] = std::move(result);
    ++shared.done;
    shared.lastDone = static_cast<std::size_t>(i);
    shared.changed.notify_one();
  }
  if (whenDone == WhenDone::kReturn) return;
  // With fewer pictures in flight than workers, the idle ones share the others' rows;
  // they hold no picture's memory meanwhile.
  std::vector<core::ColorWord>().swap(spare);
  std::vector<std::uint32_t>().swap(spareLabels);
  memory.KeepOnly(0);
  bands.Help();
}

}  // namespace

std::size_t RunBatch(const QStringList& inputs, int jobs, const MeasureOptions& options,
                     const ResultSink& onResult, const ProgressSink& onProgress,
                     const BatchThreads& threads, MemoryBudget* budget) {
  MemoryBudget defaultBudget(DefaultMemoryBudget());
  MemoryBudget& shares = budget != nullptr ? *budget : defaultBudget;
  const auto total = static_cast<std::size_t>(inputs.size());
  Shared shared;
  shared.results.resize(total);
  std::atomic<qsizetype> next = 0;
  // Every worker asked for, even beyond the inputs: those without one help the others.
  const int wanted = std::max(jobs, 1);
  core::BandPool bands;
  const StartedWorkers workers = StartWorkers(
      wanted, [&] { Work(inputs, options, next, shares, shared, bands, WhenDone::kHelp); },
      threads.start);
  // Once every input is done no band is left: closing lets the helpers return before
  // their threads are joined, whichever way this function is left.
  const struct CloseBands {
    core::BandPool& pool;
    ~CloseBands() { pool.Close(); }
  } closeBands{bands};
  if (!workers.refusal.empty() && threads.onShortfall) {
    threads.onShortfall(static_cast<int>(workers.threads.size()), wanted, workers.refusal);
  }
  if (workers.threads.empty()) {
    Work(inputs, options, next, shares, shared, bands, WhenDone::kReturn);
  }
  std::size_t failed = 0;
  std::size_t emitted = 0;
  std::size_t reported = 0;
  std::unique_lock lock(shared.mutex);
  while (emitted < total) {
    shared.changed.wait(lock, [&] { return shared.done != reported || shared.results[emitted]; });
    if (shared.done != reported) {
      reported = shared.done;
      const QString last = inputs[static_cast<qsizetype>(shared.lastDone)];
      lock.unlock();
      onProgress(reported, total, last);
      lock.lock();
    }
    while (emitted < total && shared.results[emitted]) {
      const InputResult result = std::move(*shared.results[emitted]);
      shared.results[emitted].reset();
      lock.unlock();
      if (!result.error.isEmpty()) ++failed;
      onResult(emitted, result);
      lock.lock();
      ++emitted;
    }
  }
  return failed;
}

}  // namespace tessivar::measure
