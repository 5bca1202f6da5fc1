/*
 * A process-wide flag and counter link the class to the replaced fsync, so construction starts the
 * failures on every thread and destruction ends them.
 */
#include "failing_fsync.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> failing{false};
std::atomic<int> failures{0};

}  // namespace

extern "C" int fsync(int fd) {
  if (failing) {
    ++failures;
    errno = EIO;
    return -1;
  }
  using Fsync = int (*)(int);
  // RTLD_NEXT finds the definition after this one; calling fsync by name would recurse.
  static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

namespace tessivar::file::testing {

FailingFsync::FailingFsync() {
  failures = 0;
  failing = true;
}

FailingFsync::~FailingFsync() {
  failing = false;
}

int FailingFsync::Failures() const {
  return failures;
}

}  // namespace tessivar::file::testing
