// Threads lent to a band pool for a test or a benchmark, as the batch tool's idle
// workers lend themselves: they help until the pool closes, which the destructor does.
#pragma once

#include <thread>
#include <vector>

#include "core/band_pool.h"

namespace tessivar::testing {

class HelperThreads {
 public:
  HelperThreads(core::BandPool& pool, int count) : pool_(pool) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { pool_.Help(); });
  }
  ~HelperThreads() {
    pool_.Close();
    threads_.clear();
  }
  HelperThreads(const HelperThreads&) = delete;
  HelperThreads& operator=(const HelperThreads&) = delete;

  // Returns once every helper waits for bands, so a test's first Run is shared out.
  void WaitUntilIdle() const;

 private:
  core::BandPool& pool_;
  std::vector<std::jthread> threads_;
};

}  // namespace tessivar::testing
