/*
 * Reads a path's type before opening it and checks again on the open descriptor, so a file swapped
 * in between the two steps is still caught. A failure returns nothing and leaves a clause in
 * `reason`; success hands the descriptor to an object that closes it.
 */
#include "platform/qt/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <system_error>

namespace tessivar::platform::qt {
namespace {

QString SystemReason(int error) {
  if (error == ENOENT) return QStringLiteral("the file does not exist");
  return QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

const QString kNotRegular = QStringLiteral("it is not a regular file");

}  // namespace

std::optional<RegularFile> RegularFile::Open(const QString& path, QString& reason) {
  const QByteArray native = QFile::encodeName(path);
  struct stat before {};
  if (::stat(native.constData(), &before) != 0) {
    reason = SystemReason(errno);
    return std::nullopt;
  }
  if (!S_ISREG(before.st_mode)) {
    reason = kNotRegular;
    return std::nullopt;
  }
  // Non-blocking in case a FIFO took the file's place since the stat; fstat then tells.
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // errno is read straight away, before another call can overwrite it.
  if (fd < 0) {
    reason = SystemReason(errno);
    return std::nullopt;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    reason = kNotRegular;
    ::close(fd);
    return std::nullopt;
  }
  // The size comes from the descriptor's own fstat, not from the earlier stat of the path.
  return RegularFile(fd, static_cast<std::int64_t>(opened.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) {
  // -1 marks the moved-from object as empty, so its destructor does not close the descriptor a
  // second time.
  other.fd_ = -1;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tessivar::platform::qt
