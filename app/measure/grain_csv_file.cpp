#include "app/measure/grain_csv_file.h"

#include <filesystem>

#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"
#include "app/measure/writable_path.h"
#include "core/grains/grain_csv.h"
#include "file/replace_file.h"

namespace tessivar::measure {

GrainCsvFile::GrainCsvFile(QString path) : path_(std::move(path)), spool_(NameBytes(path_)) {
  if (!WritablePath(NameBytes(path_))) {
    error_ = QStringLiteral("--grains: cannot write \"%1\"").arg(path_);
    return;
  }
  if (!spool_.Opened()) {
    error_ = QStringLiteral("--grains: no temporary file for \"%1\"").arg(path_);
    return;
  }
  spool_.Append(core::grains::GrainCsvHeader());
}

void GrainCsvFile::Add(const InputResult& result) {
  if (result.grains) {
    spool_.Append(core::grains::GrainCsvRows(core::grains::CsvField(NameBytes(result.input)),
                                             result.grains->objects));
  }
}

QString GrainCsvFile::Commit() {
  const QString failed = QStringLiteral("Cannot write the grain file \"%1\".").arg(path_);
  // Mapped, the rows go to the replacement without a copy in memory of their own.
  const RowSpool::Rows rows = spool_.Map();
  if (!rows.Mapped()) return failed;
  const UninterruptedSection section;
  const file::WriteOutcome outcome =
      file::ReplaceFileContents(std::filesystem::path(NameBytes(path_)), rows.View());
  return outcome == file::WriteOutcome::kWritten ? QString() : failed;
}

}  // namespace tessivar::measure
