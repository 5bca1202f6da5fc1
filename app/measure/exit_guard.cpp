/*
 * Holds back the ending of the process until open sections have finished. One detached thread
 * waits for the blocked signals and calls EndProcessBy, which shares a mutex-guarded section count
 * and an ending flag with UninterruptedSection. Each closing section wakes the waiters, and the
 * process ends once the count is zero.
 */
#include "app/measure/exit_guard.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

namespace tessivar::measure {
namespace {

struct GuardState {
  std::mutex mutex;
  std::condition_variable changed;
  int openSections = 0;
  bool ending = false;
};

std::atomic<bool> installed{false};

// Never destroyed: a signal may come while static objects are being torn down at exit.
GuardState& State() {
  static GuardState* const state = new GuardState;
  return *state;
}

sigset_t GuardedSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

[[noreturn]] void WaitForSignal(sigset_t set) {
  int signal = 0;
  while (sigwait(&set, &signal) != 0) {
  }
  EndProcessBy(signal);
}

}  // namespace

std::string InstallExitGuard() {
  const sigset_t set = GuardedSignals();
  // Blocked before the thread starts, since sigwait needs it and new threads inherit the mask.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  State();
  try {
    std::thread(WaitForSignal, set).detach();
  } catch (const std::system_error& error) {
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_DFL);
    return error.what();
  }
  // Set only now, so sections count nothing when the thread could not start.
  installed = true;
  return {};
}

void EndProcessBy(int signal) {
  GuardState& state = State();
  std::unique_lock lock(state.mutex);
  // Set before the wait, so no new section can keep the count above zero.
  state.ending = true;
  state.changed.wait(lock, [&] { return state.openSections == 0; });
  // The default action must be back and the signal unblocked before raise can end the process.
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  // Not reached for the signals above, whose default action ends the process.
  ::_exit(128 + signal);
}

UninterruptedSection::UninterruptedSection() {
  if (!installed) return;
  GuardState& state = State();
  std::unique_lock lock(state.mutex);
  state.changed.wait(lock, [&] { return !state.ending; });
  ++state.openSections;
  // Lets the destructor skip a section that opened before the guard was installed.
  counted_ = true;
}

UninterruptedSection::~UninterruptedSection() {
  if (!counted_) return;
  GuardState& state = State();
  const std::lock_guard lock(state.mutex);
  --state.openSections;
  state.changed.notify_all();
}

}  // namespace tessivar::measure
