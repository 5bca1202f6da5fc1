// The memory all the batch tool's workers may hold for pictures at once. A worker asks
// before each picture's memory is taken and waits while the budget is spent; it waits
// holding nothing, so the workers can never hold each other up for good.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/qt/picture_loader.h"

namespace tessivar::measure {

// Half of the machine's memory: room for every picture the loader accepts, and for
// what the system and the annotations need beside them.
std::int64_t DefaultMemoryBudget();

class MemoryBudget {
 public:
  explicit MemoryBudget(std::int64_t bytes) : bytes_(bytes) {}

  // Takes `more` bytes for a holder that already holds `held`, if they fit now.
  bool TryGrow(std::int64_t held, std::int64_t more);
  // Waits until `bytes` fit, then takes them; a request larger than the whole budget
  // waits until nothing at all is held. The caller holds nothing.
  void Take(std::int64_t bytes);
  void Give(std::int64_t bytes);

  // The most that was ever held at once, for tests.
  std::int64_t Peak() const;
  // How many Take calls wait now, for tests.
  int Waiting() const;

 private:
  const std::int64_t bytes_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::int64_t inUse_ = 0;
  std::int64_t peak_ = 0;
  int waiting_ = 0;
};

// One worker's share of the budget: what it holds for the picture it is loading, and
// between pictures for the spare buffer it keeps.
class WorkerMemory final : public platform::qt::MemoryGate {
 public:
  // `annotationBytesPerCanvasByte` is 1 when each canvas is also written as a picture
  // (one more buffer of its size), 0 otherwise.
  WorkerMemory(MemoryBudget& budget, int annotationBytesPerCanvasByte);
  ~WorkerMemory() override;
  WorkerMemory(const WorkerMemory&) = delete;
  WorkerMemory& operator=(const WorkerMemory&) = delete;

  bool TryEnter(const platform::qt::PictureMemory& memory) override;
  bool Enter(const platform::qt::PictureMemory& memory) override;
  // After an input: the worker keeps only its spare buffer of `spareBytes`.
  void KeepOnly(std::int64_t spareBytes);

 private:
  std::int64_t Needed(const platform::qt::PictureMemory& memory) const;

  MemoryBudget& budget_;
  const int annotationFactor_;
  std::int64_t held_ = 0;
};

}  // namespace tessivar::measure
