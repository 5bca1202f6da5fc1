#include "core/band_pool.h"

#include <algorithm>

namespace tessivar::core {
namespace {

// Bands per thread that could take one: enough that a thread finishing early finds
// more, few enough that handing them out costs nothing beside a band's work.
constexpr std::int32_t kBandsPerThread = 4;

}  // namespace

std::int32_t BandPool::Bands(std::int32_t rows, std::int32_t minRows) {
  std::int32_t idle = 0;
  {
    const std::lock_guard lock(mutex_);
    idle = idle_;
  }
  if (idle == 0) return 1;
  const std::int32_t most = std::max(rows / std::max(minRows, 1), 1);
  return std::min(most, (idle + 1) * kBandsPerThread);
}

std::int32_t BandPool::TakeBand(Job& job) {
  const std::int32_t band = job.taken++;
  if (job.taken == job.bands) std::erase(open_, &job);
  return band;
}

void BandPool::RunBand(Job& job, std::int32_t band, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  (*job.work)(band);
  lock.lock();
  // The job's owner may return as soon as it sees the last band finished, so the job is
  // not touched after this.
  if (++job.finished == job.bands) bandsFinished_.notify_all();
}

void BandPool::Run(std::int32_t bands, FunctionRef<void(std::int32_t band)> work) {
  if (bands <= 0) return;
  if (bands == 1) {
    work(0);
    return;
  }
  Job job{&work, bands};
  std::unique_lock lock(mutex_);
  open_.push_back(&job);
  if (idle_ > 0) bandsWaiting_.notify_all();
  while (job.taken < job.bands) RunBand(job, TakeBand(job), lock);
  bandsFinished_.wait(lock, [&] { return job.finished == job.bands; });
}

void BandPool::Help() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    bandsWaiting_.wait(lock, [&] { return closed_ || !open_.empty(); });
    --idle_;
    if (open_.empty()) return;  // closed, and nothing left to take
    Job& job = *open_.front();
    RunBand(job, TakeBand(job), lock);
  }
}

void BandPool::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  bandsWaiting_.notify_all();
}

std::int32_t BandPool::Idle() {
  const std::lock_guard lock(mutex_);
  return idle_;
}

}  // namespace tessivar::core
