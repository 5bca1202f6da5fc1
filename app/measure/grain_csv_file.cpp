#include "app/measure/grain_csv_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"
#include "app/measure/report.h"
#include "app/measure/writable_path.h"
#include "core/grains/grain_csv.h"
#include "file/replace_file.h"

namespace tessivar::measure {
namespace {

// A file without a name, gone with the process: in the target's folder where the file
// system allows (the rows can be large, and the folder has room for the file anyway),
// else where the system keeps temporary files.
int OpenSpool(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd =
      ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::FILE* file = std::tmpfile();
  return file ? ::dup(::fileno(file)) : -1;
}

}  // namespace

GrainCsvFile::GrainCsvFile(QString path) : path_(std::move(path)) {
  const std::string bytes = NameBytes(path_);
  if (!WritablePath(bytes)) {
    error_ = QStringLiteral("--grains: cannot write \"%1\"").arg(path_);
    return;
  }
  spool_ = OpenSpool(bytes);
  if (spool_ < 0) {
    error_ = QStringLiteral("--grains: no temporary file for \"%1\"").arg(path_);
    return;
  }
  Append(core::grains::GrainCsvHeader());
}

GrainCsvFile::~GrainCsvFile() {
  if (spool_ >= 0) ::close(spool_);
}

void GrainCsvFile::Add(const InputResult& result) {
  if (result.grains) {
    Append(core::grains::GrainCsvRows(core::grains::CsvField(NameBytes(result.input)),
                                      result.grains->objects));
  }
}

void GrainCsvFile::Append(std::string_view bytes) {
  while (written_ && !bytes.empty()) {
    const ssize_t n = ::write(spool_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    written_ = n > 0;
    if (written_) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

QString GrainCsvFile::Commit() {
  const QString failed = QStringLiteral("Cannot write the grain file \"%1\".").arg(path_);
  struct stat info {};
  if (!written_ || ::fstat(spool_, &info) != 0 || info.st_size <= 0) return failed;
  const auto size = static_cast<std::size_t>(info.st_size);
  // Mapped, the rows go to the replacement without a copy in memory of their own.
  void* rows = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, spool_, 0);
  if (rows == MAP_FAILED) return failed;
  file::WriteOutcome outcome;
  {
    const UninterruptedSection section;
    outcome = file::ReplaceFileContents(std::filesystem::path(NameBytes(path_)),
                                        {static_cast<const char*>(rows), size});
  }
  ::munmap(rows, size);
  return outcome == file::WriteOutcome::kWritten ? QString() : failed;
}

}  // namespace tessivar::measure
