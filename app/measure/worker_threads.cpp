/*
 * Starts threads one by one through a replaceable starter and turns a system refusal into a
 * returned message.
 */
#include "app/measure/worker_threads.h"

#include <system_error>

namespace tessivar::measure {

std::jthread StartThread(std::function<void()> body) {
  return std::jthread(std::move(body));
}

StartedWorkers StartWorkers(int count, const std::function<void()>& body,
                            const ThreadStarter& start) {
  StartedWorkers started;
  started.threads.reserve(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    // Any other exception leaves the function, and the jthreads already in `started` then request
    // stop and join.
    try {
      started.threads.push_back(start(body));
    } catch (const std::system_error& error) {
      started.refusal = error.what();
      break;
    }
  }
  return started;
}

}  // namespace tessivar::measure
