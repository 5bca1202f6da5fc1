#include "file/analysis_file.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>
#include <string>
#include <string_view>

#include "file/record_layout.h"
#include "file/regular_file.h"
#include "file/replace_file.h"

namespace tessivar::file {
namespace {

// Reads until `buffer` is full or the file ends; the number of bytes read, or -1.
ssize_t ReadUpTo(int fd, std::array<char, kMaxRecordBytes>& buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return -1;
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(filled);
}

WriteOutcome WriteRecord(const std::filesystem::path& path, const AnalysisRecord& record) {
  const std::optional<std::string> bytes = EncodeAnalysisRecord(record);
  if (!bytes) {
    return WriteOutcome::kWriteFailed;
  }
  return ReplaceFileContents(path, *bytes);
}

std::optional<AnalysisRecord> ReadRecord(const std::filesystem::path& path) {
  // Reading only: a read-only file, or one on a read-only medium, opens as any other.
  const int fd = OpenRegularFile(path);
  if (fd < 0) {
    return kCannotOpen;
  }
  // No well-formed record is longer than the buffer, so the file's own size never
  // decides how much memory is taken.
  std::array<char, kMaxRecordBytes> buffer{};
  const ssize_t length = ReadUpTo(fd, buffer);
  ::close(fd);
  if (length < 0) {
    return kCannotOpen;
  }
  return DecodeAnalysisRecord(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

}  // namespace

// The one place where running out of memory (strings, paths) becomes an outcome.
WriteOutcome WriteAnalysisFile(const std::filesystem::path& path, const AnalysisRecord& record) {
  try {
    return WriteRecord(path, record);
  } catch (const std::bad_alloc&) {
    return WriteOutcome::kWriteFailed;
  }
}

std::optional<AnalysisRecord> ReadAnalysisFile(const std::filesystem::path& path) {
  try {
    return ReadRecord(path);
  } catch (const std::bad_alloc&) {
    return kCannotOpen;
  }
}

}  // namespace tessivar::file
