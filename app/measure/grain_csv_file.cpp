#include "app/measure/grain_csv_file.h"

#include <QFile>
#include <filesystem>

#include "app/measure/report.h"
#include "core/grains/grain_csv.h"
#include "file/replace_file.h"
#include "platform/qt/code_page.h"

namespace tessivar::measure {

GrainCsvOutcome WriteGrainCsv(const QString& path,
                              const std::function<void(const GrainRowSink&)>& run) {
  GrainCsvOutcome outcome;
  bool written = true;
  const std::filesystem::path target(QFile::encodeName(path).toStdString());
  const file::WriteOutcome result =
      file::ReplaceFileContentsFrom(target, [&](const file::ContentWriter& write) {
        outcome.ran = true;
        written = write(core::grains::GrainCsvHeader());
        run([&](const InputResult& input) {
          if (!written || !input.grains) return;
          written = write(core::grains::GrainCsvRows(CsvField(platform::qt::ToUtf8(input.input)),
                                                     input.grains->objects));
        });
        return written;
      });
  if (result != file::WriteOutcome::kWritten) {
    outcome.error = QStringLiteral("Cannot write the grain file \"%1\".").arg(path);
  }
  return outcome;
}

}  // namespace tessivar::measure
