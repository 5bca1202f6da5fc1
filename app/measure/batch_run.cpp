#include "app/measure/batch_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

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

// The one place where running out of memory in a measurement becomes a failed input.
InputResult MeasureGuarded(const QString& input, const MeasureOptions& options,
                           std::vector<core::ColorWord>& spare,
                           std::vector<std::uint32_t>& spareLabels, WorkerMemory& memory) {
  try {
    return MeasureInput(input, options, &spare, &memory, &spareLabels);
  } catch (const std::bad_alloc&) {
    InputResult result;
    result.input = input;
    result.error = QStringLiteral("Not enough memory to measure \"%1\".").arg(input);
    return result;
  }
}

void Work(const QStringList& inputs, const MeasureOptions& options, std::atomic<qsizetype>& next,
          MemoryBudget& budget, Shared& shared) {
  // Each worker decodes every picture into the buffer of its last one, and holds that
  // buffer's share of the budget between pictures. Annotating, it also labels each
  // picture's grains in the labels of its last one and draws one image at a time: two
  // more buffers of the canvas's size.
  std::vector<core::ColorWord> spare;
  std::vector<std::uint32_t> spareLabels;
  WorkerMemory memory(budget, options.annotateDir ? 2 : 0);
  for (qsizetype i = next++; i < inputs.size(); i = next++) {
    InputResult result = MeasureGuarded(inputs[i], options, spare, spareLabels, memory);
    memory.KeepOnly(static_cast<std::int64_t>(spare.capacity() * sizeof(core::ColorWord) +
                                              spareLabels.capacity() * sizeof(std::uint32_t)));
    const std::lock_guard lock(shared.mutex);
    shared.results[static_cast<std::size_t>(i)] = std::move(result);
    ++shared.done;
    shared.lastDone = static_cast<std::size_t>(i);
    shared.changed.notify_one();
  }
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
  const auto wanted = std::clamp<qsizetype>(jobs, 1, std::max<qsizetype>(inputs.size(), 1));
  const StartedWorkers workers = StartWorkers(
      static_cast<int>(wanted), [&] { Work(inputs, options, next, shares, shared); },
      threads.start);
  if (!workers.refusal.empty() && threads.onShortfall) {
    threads.onShortfall(static_cast<int>(workers.threads.size()), static_cast<int>(wanted),
                        workers.refusal);
  }
  if (workers.threads.empty()) Work(inputs, options, next, shares, shared);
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
