// Whether anyone opened a file: an inotify watch sees every open of it, while looking
// at its type or size (stat) is none. For the refusals that must come before the open,
// since opening a FIFO or a device may block or act.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace tessivar::testing {

class OpenWatch {
 public:
  explicit OpenWatch(const std::filesystem::path& path)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, path.c_str(), IN_OPEN) >= 0;
  }
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // False when the system gave no watch.
  bool Watching() const { return watching_; }
  // True when the file was opened since the watch began or since the last call.
  bool SawOpen() {
    alignas(inotify_event) char events[4096];
    bool seen = false;
    while (::read(fd_, events, sizeof events) > 0) seen = true;
    return seen;
  }

 private:
  int fd_;
  bool watching_ = false;
};

}  // namespace tessivar::testing
