/*
 * Counts the bytes workers hold for pictures against one shared limit. A WorkerMemory first tries
 * to grow its share through TryEnter; Enter instead gives the whole share back and blocks in Take
 * until a Give makes room. held_ mirrors what the worker has taken, so the destructor returns
 * exactly that.
 */
#include "app/measure/memory_budget.h"

#include <unistd.h>

#include <algorithm>

namespace tessivar::measure {

std::int64_t DefaultMemoryBudget() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  constexpr std::int64_t kFallback = std::int64_t{4} << 30;  // when the system will not say
  if (pages <= 0 || pageSize <= 0) return kFallback;
  // Widened before the multiplication, so the product is 64-bit: 4194304 pages of 4096 bytes are
  // 16 GiB and give 8 GiB.
  return std::int64_t{pages} * pageSize / 2;
}

bool MemoryBudget::TryGrow(std::int64_t held, std::int64_t more) {
  const std::lock_guard lock(mutex_);
  // A sole holder (inUse_ equal to held) may pass the limit: with a budget of 100 and 60 held, 70
  // more is granted, but refused once another worker holds 10.
  if (inUse_ + more > bytes_ && inUse_ != held) return false;
  inUse_ += more;
  peak_ = std::max(peak_, inUse_);
  return true;
}

void MemoryBudget::Take(std::int64_t bytes) {
  std::unique_lock lock(mutex_);
  const auto fits = [&] { return inUse_ + bytes <= bytes_ || inUse_ == 0; };
  if (!fits()) {
    ++waiting_;
    released_.wait(lock, fits);
    --waiting_;
  }
  inUse_ += bytes;
  peak_ = std::max(peak_, inUse_);
}

void MemoryBudget::Give(std::int64_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    inUse_ -= bytes;
  }
  // Waiters ask for different sizes, so waking just one could pick a request that still does not
  // fit while a smaller one sleeps on.
  released_.notify_all();
}

std::int64_t MemoryBudget::Peak() const {
  const std::lock_guard lock(mutex_);
  return peak_;
}

int MemoryBudget::Waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_;
}

WorkerMemory::WorkerMemory(MemoryBudget& budget, int annotationBytesPerCanvasByte)
    : budget_(budget), annotationFactor_(annotationBytesPerCanvasByte) {}

WorkerMemory::~WorkerMemory() {
  budget_.Give(held_);
}

std::int64_t WorkerMemory::Needed(const platform::qt::PictureMemory& memory) const {
  return memory.canvasBytes * (1 + annotationFactor_) + memory.decodeBytes;
}

bool WorkerMemory::TryEnter(const platform::qt::PictureMemory& memory) {
  const std::int64_t needed = Needed(memory);
  if (needed <= held_) return true;
  if (!budget_.TryGrow(held_, needed - held_)) return false;
  held_ = needed;
  return true;
}

bool WorkerMemory::Enter(const platform::qt::PictureMemory& memory) {
  // The spare buffer is gone: wait holding nothing.
  budget_.Give(held_);
  held_ = 0;
  const std::int64_t needed = Needed(memory);
  budget_.Take(needed);
  held_ = needed;
  return true;
}

void WorkerMemory::KeepOnly(std::int64_t spareBytes) {
  if (spareBytes >= held_) return;
  budget_.Give(held_ - spareBytes);
  held_ = spareBytes;
}

}  // namespace tessivar::measure
