#include "file/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;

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

  // Creates a new file next to `target`; false if the folder takes no new file.
  bool Create(const fs::path& target) {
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
        return true;
      }
      if (errno != EEXIST) {
        return false;
      }
    }
    return false;
  }

  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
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

  bool SetMode(mode_t mode) { return ::fchmod(fd_, mode) == 0; }

  // Flushes the bytes to disk, closes the file and renames it to `target`.
  bool Commit(const fs::path& target) {
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed || ::rename(path_.c_str(), target.c_str()) != 0) {
      return false;
    }
    path_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  fs::path path_;
};

// The file a save really writes: the end of a chain of symbolic links, so the link
// itself is kept rather than replaced by the rename.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(target, error))) {
    return target;
  }
  fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

enum class TargetCheck { kAbsent, kWritable, kRefused };

// Whether the existing target could be overwritten in place, as creating it with
// truncation would require; its permission bits go to `mode`.
TargetCheck CheckTarget(const fs::path& target, mode_t& mode) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    return errno == ENOENT ? TargetCheck::kAbsent : TargetCheck::kRefused;
  }
  if (!S_ISREG(info.st_mode)) {
    return TargetCheck::kRefused;
  }
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    return TargetCheck::kRefused;
  }
  ::close(fd);
  mode = info.st_mode & 07777;
  return TargetCheck::kWritable;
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
  return ReplaceFileContentsFrom(requested,
                                 [bytes](const ContentWriter& write) { return write(bytes); });
}

WriteOutcome ReplaceFileContentsFrom(const fs::path& requested,
                                     const std::function<bool(const ContentWriter&)>& produce) {
  const fs::path target = ResolvedTarget(requested);
  if (!target.has_filename()) {
    return WriteOutcome::kCannotCreate;
  }
  mode_t mode = 0;
  const TargetCheck check = CheckTarget(target, mode);
  if (check == TargetCheck::kRefused) {
    return WriteOutcome::kCannotCreate;
  }
  TempFile temp;
  if (!temp.Create(target)) {
    return WriteOutcome::kCannotCreate;
  }
  bool written = true;
  const ContentWriter write = [&](std::string_view bytes) {
    written = written && temp.WriteAll(bytes);
    return written;
  };
  if ((check == TargetCheck::kWritable && !temp.SetMode(mode)) || !produce(write) || !written ||
      !temp.Commit(target)) {
    return WriteOutcome::kWriteFailed;
  }
  FlushFolder(target);
  return WriteOutcome::kWritten;
}

}  // namespace tessivar::file
