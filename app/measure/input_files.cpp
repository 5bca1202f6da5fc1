/*
 * Reaches files by the bytes of their names and loads pictures from them. LoadNamedPicture gives
 * names Qt can open straight to the loader; others are checked, opened here and loaded through the
 * descriptor. Failures found here are worded by PictureFailure.
 */
#include "app/measure/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/measure/byte_names.h"
#include "file/stored_picture_path.h"

namespace tessivar::measure {
namespace {

QString PictureFailure(const QString& name, const QString& reason) {
  return QStringLiteral("Cannot load the picture \"%1\": %2.").arg(name, reason);
}

// Closes the descriptor it holds.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    // A failed open leaves -1 here, and there is nothing to close.
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::filesystem::path NativePath(const QString& name) {
  return std::filesystem::path(NameBytes(name));
}

QString NotRegularFileReason(const QString& name) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file passes. A stat that fails for
  // whatever reason also gives an empty answer.
  if (::stat(NativePath(name).c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return PictureFailure(name, QStringLiteral("it is not a regular file"));
}

platform::qt::PictureLoad LoadNamedPicture(const QString& name, platform::qt::LoadOptions options) {
  if (QtCanOpenByName(name)) return platform::qt::LoadPicture(name, std::move(options));
  const std::filesystem::path native = NativePath(name);
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0) {
    return {std::nullopt,
            PictureFailure(name, errno == ENOENT ? QStringLiteral("the file does not exist")
                                                 : QString::fromLocal8Bit(std::strerror(errno)))};
  }
  if (!S_ISREG(info.st_mode)) return {std::nullopt, NotRegularFileReason(name)};
  // O_NONBLOCK keeps the open from waiting for a writer if a FIFO has taken the name since the
  // stat.
  const OpenFile file(::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.Fd() < 0) {
    return {std::nullopt, PictureFailure(name, QString::fromLocal8Bit(std::strerror(errno)))};
  }
  // This path is valid only while `file` is open, so the load has to finish within this scope.
  const QString alias = QStringLiteral("/proc/self/fd/%1").arg(file.Fd());
  platform::qt::PictureLoad load = platform::qt::LoadPicture(alias, std::move(options));
  load.error.replace(alias, name);
  return load;
}

QString StoredPicturePath(const QString& analysisFile, const QString& stored) {
  // The analysis file is made absolute first, so a relative stored path comes out absolute.
  return NameFromBytes(
      file::StoredPicturePath(NativePath(AbsoluteName(analysisFile)), NativePath(stored)).native());
}

}  // namespace tessivar::measure
