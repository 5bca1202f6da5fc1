/*
 * Opens regular files and reads them whole up to a bound. ReadSmallFile examines the path itself
 * before calling OpenRegularFile, whose single -1 could not tell a missing file from a folder or a
 * refused open. SmallFileReason then puts the outcome into words.
 */
#include "file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tessivar::file {

int OpenRegularFile(const std::filesystem::path& path) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
    return -1;
  }
  // O_NONBLOCK keeps the open from waiting if a FIFO took the name after the check, and O_NOCTTY
  // keeps a terminal from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    return -1;
  }
  struct stat opened {};
  // Device and inode number together identify a file, so a different regular file under the same
  // name is refused too.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    return -1;
  }
  return fd;
}

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    // ENOTDIR means that a part of the path taken for a folder is not one, so nothing can exist
    // there.
    return {
        errno == ENOENT || errno == ENOTDIR ? SmallFileRead::kMissing : SmallFileRead::kCannotRead,
        {}};
  }
  if (!S_ISREG(named.st_mode)) return {SmallFileRead::kNotRegular, {}};
  const int fd = OpenRegularFile(path);
  if (fd < 0) return {SmallFileRead::kCannotRead, {}};
  // One byte beyond the bound tells a file that is too large, whatever its size said.
  SmallFile file{SmallFileRead::kRead, {}};
  char buffer[65536];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file = {SmallFileRead::kCannotRead, {}};
      break;
    }
    if (got == 0) break;
    // Tested before appending, so the string never holds more than maxBytes; a file of exactly
    // that size passes.
    if (file.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      file = {SmallFileRead::kTooLarge, {}};
      break;
    }
    file.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return file;
}

std::string SmallFileReason(SmallFileRead outcome, std::size_t maxBytes) {
  switch (outcome) {
    case SmallFileRead::kRead:
      return {};
    case SmallFileRead::kMissing:
      return "does not exist";
    case SmallFileRead::kNotRegular:
      return "is not a regular file";
    case SmallFileRead::kCannotRead:
      return "cannot be read";
    case SmallFileRead::kTooLarge:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
  }
  return {};
}

}  // namespace tessivar::file
