#include "app/measure/input_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#include "app/measure/byte_names.h"
#include "app/measure/name_splitter.h"

namespace tessivar::measure {
namespace {

// Why a list cannot be read from what `info` describes; empty when it can. Devices are
// refused as inputs are (a terminal on standard input excepted: names may be typed);
// pipes are lists, as `--inputs-from <(find ...)` gives them.
QString Refusal(const struct stat& info, bool terminal) {
  if (S_ISDIR(info.st_mode)) return QStringLiteral("it is a folder");
  if (S_ISBLK(info.st_mode) || (S_ISCHR(info.st_mode) && !terminal)) {
    return QStringLiteral("it is a device");
  }
  return {};
}

// The list's descriptor, or the reason it cannot be read. A named list is looked at before
// it is opened, so a device is never opened at all.
struct OpenedList {
  int fd = -1;
  bool owned = false;
  QString refusal;
};

OpenedList OpenList(const QString& source) {
  struct stat info {};
  if (source == QStringLiteral("-")) {
    if (::fstat(STDIN_FILENO, &info) != 0)
      return {-1, false, QString::fromUtf8(std::strerror(errno))};
    return {STDIN_FILENO, false, Refusal(info, ::isatty(STDIN_FILENO) == 1)};
  }
  const std::string path = NameBytes(source);
  if (::stat(path.c_str(), &info) != 0) return {-1, false, QString::fromUtf8(std::strerror(errno))};
  if (QString refusal = Refusal(info, false); !refusal.isEmpty()) return {-1, false, refusal};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {-1, false, QString::fromUtf8(std::strerror(errno))};
  // Checked again on what was opened: a device may have been put in the file's place.
  QString refusal =
      ::fstat(fd, &info) == 0 ? Refusal(info, false) : QString::fromUtf8(std::strerror(errno));
  if (!refusal.isEmpty()) {
    ::close(fd);
    return {-1, false, refusal};
  }
  return {fd, true, {}};
}

QString FaultText(ListFault fault, const QString& name) {
  if (fault == ListFault::kEmptyName) {
    return QStringLiteral("--inputs-from: %1 holds an empty name (two NUL bytes in a row)")
        .arg(name);
  }
  return QStringLiteral("--inputs-from: a name in %1 is longer than %2 bytes")
      .arg(name)
      .arg(kMaxNameBytes);
}

// Reads the list a block at a time into `inputs`; empty, or the reason it stopped.
QString ReadNames(int fd, QStringList& inputs, const QString& name) {
  NameSplitter names([&](std::string_view bytes) { inputs.append(NameFromBytes(bytes)); });
  char block[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      return QStringLiteral("--inputs-from: cannot read %1: %2")
          .arg(name, QString::fromUtf8(std::strerror(errno)));
    }
    const bool taken =
        got == 0 ? names.Finish() : names.Feed({block, static_cast<std::size_t>(got)});
    if (!taken) return FaultText(names.Fault(), name);
    if (got == 0) return {};
  }
}

}  // namespace

InputList ReadInputList(const QString& source) {
  const QString name =
      source == QStringLiteral("-") ? QStringLiteral("standard input") : "\"" + source + "\"";
  const OpenedList list = OpenList(source);
  if (!list.refusal.isEmpty()) {
    return {std::nullopt,
            QStringLiteral("--inputs-from: cannot read %1: %2").arg(name, list.refusal)};
  }
  QStringList inputs;
  QString error;
  try {
    error = ReadNames(list.fd, inputs, name);
  } catch (const std::bad_alloc&) {
    error =
        QStringLiteral("--inputs-from: %1 names more inputs than there is memory for").arg(name);
  }
  if (list.owned) ::close(list.fd);
  if (!error.isEmpty()) return {std::nullopt, error};
  return {std::move(inputs), QString()};
}

}  // namespace tessivar::measure
