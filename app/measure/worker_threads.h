// Starting the batch tool's worker threads where the system may refuse some: the run
// goes on with those that could be started.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tessivar::measure {

// Starts one thread running `body`; throws std::system_error when it cannot.
using ThreadStarter = std::function<std::jthread(std::function<void()> body)>;

// The starter of real threads.
std::jthread StartThread(std::function<void()> body);

struct StartedWorkers {
  std::vector<std::jthread> threads;
  std::string refusal;  // why the first refused thread could not be started, if one was
};

// Up to `count` threads running `body`, started by `start`; the first refusal ends the
// starting, and the threads started so far are kept.
StartedWorkers StartWorkers(int count, const std::function<void()>& body,
                            const ThreadStarter& start);

}  // namespace tessivar::measure
