// Threads lent to the bands of pictures. A thread with nothing of its own to do lends
// itself (Help) until the pool closes; a thread working on a picture hands its bands to
// the pool (Run) and runs them itself beside the helpers, so a picture is never held up
// waiting for a helper. The pool starts no thread of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/band_runner.h"

namespace tessivar::core {

class BandPool final : public BandRunner {
 public:
  BandPool() = default;
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  // 1 while no helper waits; otherwise a few bands for every thread that could take one,
  // so that helpers arriving late and bands of uneven cost still even out.
  std::int32_t Bands(std::int32_t rows, std::int32_t minRows) override;
  void Run(std::int32_t bands, FunctionRef<void(std::int32_t band)> work) override;

  // Lends the calling thread to the pool: it runs other threads' bands until Close().
  void Help();
  // Ends every Help() once its band in hand is done; a later Help() returns at once.
  void Close();

  // Helpers waiting for bands now, for tests.
  std::int32_t Idle();

 private:
  // One Run's bands; it lives on the stack of the thread that called Run.
  struct Job {
    const FunctionRef<void(std::int32_t)>* work = nullptr;
    std::int32_t bands = 0;
    std::int32_t taken = 0;
    std::int32_t finished = 0;
  };

  // Takes the next band of `job` (under the lock), dropping the job from the open ones
  // with its last band.
  std::int32_t TakeBand(Job& job);
  // Runs band `band` of `job` and counts it finished.
  void RunBand(Job& job, std::int32_t band, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable bandsWaiting_;   // helpers wait here for work
  std::condition_variable bandsFinished_;  // Run waits here for its last bands
  std::vector<Job*> open_;                 // jobs with bands nobody has taken yet
  std::int32_t idle_ = 0;
  bool closed_ = false;
};

}  // namespace tessivar::core
