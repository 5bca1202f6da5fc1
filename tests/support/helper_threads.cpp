/*
 * Polls the pool's idle count, yielding between looks, until it reaches the number of threads.
 */
#include "tests/support/helper_threads.h"

namespace tessivar::testing {

void HelperThreads::WaitUntilIdle() const {
  while (pool_.Idle() < static_cast<std::int32_t>(threads_.size())) std::this_thread::yield();
}

}  // namespace tessivar::testing
