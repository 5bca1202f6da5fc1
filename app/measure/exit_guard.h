// Ending the batch tool on a signal without leaving anything half done: SIGINT, SIGTERM
// and SIGHUP are taken by one waiting thread, which ends the process as the signal
// would have, but only once no file is being replaced (so no NAME.tmp-PID-N is left)
// and no output row is being written (so every row out is whole). A closed output pipe
// ends it the same way, by SIGPIPE.
#pragma once

#include <string>

namespace tessivar::measure {

// Call once, in main() before any other thread starts: blocks the three signals in the
// calling thread (so in every thread it starts), ignores SIGPIPE (a write to a closed
// pipe then fails with EPIPE) and starts the waiting thread. An empty string, or why
// that thread could not be started.
std::string InstallExitGuard();

// Ends the process as `signal` would, once no UninterruptedSection is open anywhere;
// sections opened after the call wait for the end. Never returns.
[[noreturn]] void EndProcessBy(int signal);

// While one is alive, the guard does not end the process. Open one around replacing a
// file and around writing an output row; keep them short. Does nothing where no guard
// is installed (in tests).
class UninterruptedSection {
 public:
  UninterruptedSection();
  ~UninterruptedSection();
  UninterruptedSection(const UninterruptedSection&) = delete;
  UninterruptedSection& operator=(const UninterruptedSection&) = delete;

 private:
  bool counted_ = false;
};

}  // namespace tessivar::measure
