#include "file/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>

#include "file/trusted_path.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A file created for this save only; removed again unless it was renamed into place.
class TempFile {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    if (!path_.empty()) {
      ::unlink(path_.c_str());
    }
  }

  // Creates a new file next to `target`: 0, or the errno of why the folder takes none.
  int Create(const fs::path& target) {
    static std::atomic<unsigned> serial{0};
    // A short prefix of the target's name keeps the temporary name within the
    // file-name limit even for a long target name.
    const std::string name = target.filename().native().substr(0, 128);
    for (int attempt = 0; attempt < 100; ++attempt) {
      fs::path candidate = target.parent_path() / (name + ".tmp-" + std::to_string(::getpid()) +
                                                   "-" + std::to_string(serial.fetch_add(1)));
      // Mode 0666 lets the umask decide, as for any newly created file.
      const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_ = fd;
        path_ = std::move(candidate);
        return 0;
      }
      if (errno != EEXIST) {
        return errno;
      }
    }
    return EEXIST;
  }

  // The earlier file's owner and group where this user may give them (root may; an
  // ordinary user may keep a group of their own), then its mode, which a change of
  // owner could have stripped of set-id bits.
  bool TakeOwnerAndMode(const struct stat& earlier) {
    if (::fchown(fd_, earlier.st_uid, earlier.st_gid) != 0) {
      (void)::fchown(fd_, static_cast<uid_t>(-1), earlier.st_gid);
    }
    return ::fchmod(fd_, earlier.st_mode & 07777) == 0;
  }

  bool Write(std::string_view bytes) { return WriteAll(fd_, bytes); }

  // Flushes the bytes to disk and closes the file; false when either fails.
  bool Flush() {
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return flushed && closed;
  }

  // Renames the flushed file to `target`: 0, or the errno of the failed rename.
  int RenameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      return errno;
    }
    path_.clear();
    return 0;
  }

 private:
  int fd_ = -1;
  fs::path path_;
};

enum class TargetCheck { kAbsent, kWritable, kRefused };

bool Forbidden(int error) {
  return error == EACCES || error == EPERM;
}

// Whether the existing target could be overwritten in place, as creating it with
// truncation would require; its owner and mode go to `earlier`.
TargetCheck CheckTarget(const fs::path& target, struct stat& earlier) {
  if (::stat(target.c_str(), &earlier) != 0) {
    return errno == ENOENT ? TargetCheck::kAbsent : TargetCheck::kRefused;
  }
  if (!S_ISREG(earlier.st_mode)) {
    return TargetCheck::kRefused;
  }
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    return TargetCheck::kRefused;
  }
  ::close(fd);
  return TargetCheck::kWritable;
}

// The fallback for a folder that takes no new file: the target itself, checked to be
// the regular file examined before, written from its start, cut to length and flushed.
WriteOutcome WriteInPlace(const fs::path& target, const struct stat& earlier,
                          std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    return WriteOutcome::kCannotCreate;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != earlier.st_dev ||
      opened.st_ino != earlier.st_ino) {
    ::close(fd);
    return WriteOutcome::kCannotCreate;
  }
  const bool written = WriteAll(fd, bytes) &&
                       ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  return written && closed ? WriteOutcome::kWritten : WriteOutcome::kWriteFailed;
}

// Makes the rename itself durable; the new file is in place either way, so a failure
// here changes nothing the caller could act on.
void FlushFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

WriteOutcome ReplaceFileContents(const fs::path& requested, std::string_view bytes) {
  if (!requested.has_filename()) {
    return WriteOutcome::kCannotCreate;
  }
  const std::optional<fs::path> resolved = ResolveTrustedPath(requested);
  if (!resolved) {
    return WriteOutcome::kLinkRefused;
  }
  const fs::path& target = *resolved;
  struct stat earlier {};
  const TargetCheck check = CheckTarget(target, earlier);
  if (check == TargetCheck::kRefused || !target.has_filename()) {
    return WriteOutcome::kCannotCreate;
  }
  // Where the folder refuses the new file (no write permission) or refuses replacing
  // the target with it (a shared sticky folder and another user's file), the target
  // itself is written, if it may be.
  const bool mayWriteInPlace = check == TargetCheck::kWritable;
  TempFile temp;
  if (const int error = temp.Create(target); error != 0) {
    return mayWriteInPlace && Forbidden(error) ? WriteInPlace(target, earlier, bytes)
                                               : WriteOutcome::kCannotCreate;
  }
  if ((mayWriteInPlace && !temp.TakeOwnerAndMode(earlier)) || !temp.Write(bytes) || !temp.Flush()) {
    return WriteOutcome::kWriteFailed;
  }
  if (const int error = temp.RenameTo(target); error != 0) {
    return mayWriteInPlace && Forbidden(error) ? WriteInPlace(target, earlier, bytes)
                                               : WriteOutcome::kWriteFailed;
  }
  FlushFolder(target);
  return WriteOutcome::kWritten;
}

}  // namespace tessivar::file
