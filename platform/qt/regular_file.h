// Opening a picture for reading, regular files only: a FIFO, a device or a folder is
// refused before it is opened, so that nothing can block the open or a read, or act on
// the open itself.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tessivar::platform::qt {

// A regular file open for reading; closed when the object goes.
class RegularFile {
 public:
  // The file at `path`, or nothing with `reason` set (a clause such as "it is not a
  // regular file").
  static std::optional<RegularFile> Open(const QString& path, QString& reason);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&&) = delete;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  int Descriptor() const { return fd_; }
  // Its size in bytes when it was opened.
  std::int64_t Size() const { return size_; }

 private:
  RegularFile(int fd, std::int64_t size) : fd_(fd), size_(size) {}

  int fd_;
  std::int64_t size_;
};

}  // namespace tessivar::platform::qt
