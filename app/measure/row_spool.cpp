/*
 * Collects bytes in an unnamed temporary file and later maps them read-only. Failures are kept in
 * fd_ and written_, so a caller may go on appending and learn of them from Map.
 */
#include "app/measure/row_spool.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace tessivar::measure {

RowSpool::RowSpool(const std::string& target) {
  const std::string folder = std::filesystem::path(target).parent_path().string();
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return;
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return;
  // fclose closes the stream's own descriptor, so the duplicate is what keeps the nameless file
  // alive.
  fd_ = ::dup(::fileno(file));
  std::fclose(file);
}

RowSpool::~RowSpool() {
  if (fd_ >= 0) ::close(fd_);
}

void RowSpool::Append(std::string_view bytes) {
  // A short write goes on with the rest; the first failure stops this and later appends, so no row
  // follows a gap.
  while (written_ && !bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    written_ = n > 0;
    if (written_) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

RowSpool::Rows::~Rows() {
  if (bytes_ != nullptr) ::munmap(const_cast<void*>(bytes_), size_);
}

RowSpool::Rows RowSpool::Map() const {
  struct stat info {};
  // mmap refuses a length of zero, so an empty spool counts as not mapped.
  if (!written_ || fd_ < 0 || ::fstat(fd_, &info) != 0 || info.st_size <= 0) return {nullptr, 0};
  const auto size = static_cast<std::size_t>(info.st_size);
  void* rows = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd_, 0);
  return rows == MAP_FAILED ? Rows(nullptr, 0) : Rows(rows, size);
}

}  // namespace tessivar::measure
