// Makes fsync fail with EIO while alive, as a disk that loses the data would: this test
// program defines fsync itself, ahead of the C library's, and passes calls on to the
// real one otherwise. One at a time.
#pragma once

namespace tessivar::file::testing {

class FailingFsync {
 public:
  FailingFsync();
  ~FailingFsync();
  FailingFsync(const FailingFsync&) = delete;
  FailingFsync& operator=(const FailingFsync&) = delete;

  // How many calls failed so far.
  int Failures() const;
};

}  // namespace tessivar::file::testing
