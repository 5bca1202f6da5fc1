// Reading small files from outside: only regular files (a FIFO or a device is never
// opened), opened for reading only, and never more than a bound held.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tessivar::file {

// The file at `path` opened for reading, or -1 when it is no regular file or cannot be
// opened. The type is checked before the open, so a FIFO or a device is never opened (a
// FIFO would block, a device could be changed by it), and again on the open file in case
// the entry was swapped in between.
int OpenRegularFile(const std::filesystem::path& path);

enum class SmallFileRead {
  kRead,
  kMissing,     // nothing at the path
  kNotRegular,  // a folder, FIFO, device, or a link to one
  kCannotRead,  // no permission, a read error
  kTooLarge,    // more than the bound
};

struct SmallFile {
  SmallFileRead outcome = SmallFileRead::kCannotRead;
  std::string bytes;  // the whole file, when read
};

// The whole file at `path` when it is a regular file of at most `maxBytes` bytes.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// What went wrong, as the batch tool says it after the file's name: "is not a regular
// file", ...; empty for kRead.
std::string SmallFileReason(SmallFileRead outcome, std::size_t maxBytes);

}  // namespace tessivar::file
