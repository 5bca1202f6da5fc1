/*
 * Gathers a run's results as two CSV texts, one of samples and one of grains, and makes a workbook
 * of them at the end. The constructor checks the path, opens both spools and writes their header
 * rows; Add appends the rows of a result, and Commit maps the spools, builds the workbook and
 * replaces the target. An early failure is kept in error_, a late one is returned by Commit, where
 * an empty string means success.
 */
#include "app/measure/workbook_output.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>

#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"
#include "app/measure/report.h"
#include "app/measure/writable_path.h"
#include "core/grains/grain_csv.h"
#include "file/replace_file.h"
#include "workbook/run_workbook.h"

namespace tessivar::measure {

workbook::RunSettings RunSettingsOf(const MeasureOptions& options, const QStringList& inputs) {
  workbook::RunSettings settings;
  settings.background = options.picks.background;
  settings.chalk = options.picks.chalk;
  // Derived from the picks as a whole, so thresholds are recorded even when no chalk pick was
  // given.
  settings.chalkThresholds = PictureGrainSettings(options.picks).chalk;
  settings.analysisFiles = std::any_of(inputs.begin(), inputs.end(), IsAnalysisFileName);
  settings.grains = options.grains.analysis;
  return settings;
}

WorkbookOutput::WorkbookOutput(QString path, file::DetailColumns details)
    : path_(std::move(path)),
      details_(details),
      samples_(NameBytes(path_)),
      grains_(NameBytes(path_)) {
  // Checked here and not first in Commit, so a bad path shows before results are gathered.
  if (!WritablePath(NameBytes(path_))) {
    error_ = QStringLiteral("--xlsx: cannot write \"%1\"").arg(path_);
    return;
  }
  if (!samples_.Opened() || !grains_.Opened()) {
    error_ = QStringLiteral("--xlsx: no temporary file for \"%1\"").arg(path_);
    return;
  }
  // With the headers in place neither spool is empty, so Map also works for a run that found no
  // grains.
  samples_.Append(CsvHeader(details_));
  grains_.Append(core::grains::GrainCsvHeader());
}

void WorkbookOutput::Add(const InputResult& result) {
  samples_.Append(CsvRow(result, details_));
  // An input without grains still has its sample row.
  if (result.grains) {
    grains_.Append(core::grains::GrainCsvRows(core::grains::CsvField(NameBytes(result.input)),
                                              result.grains->objects));
  }
}

QString WorkbookOutput::Commit(const workbook::RunSettings& settings) {
  // Both mappings must outlive MakeRunWorkbook, which reads them through views. An append that
  // failed during Add first shows here, as a spool that is not mapped.
  const RowSpool::Rows samples = samples_.Map();
  const RowSpool::Rows grains = grains_.Map();
  if (!samples.Mapped() || !grains.Mapped()) {
    return QStringLiteral("Cannot write the workbook \"%1\".").arg(path_);
  }
  QString reason;
  const std::optional<workbook::WorkbookBytes> bytes = workbook::MakeRunWorkbook(
      {.samples = samples.View(),
       .grains = grains.View(),
       .settings = settings,
       .program = QStringLiteral("Tessivar ") + QCoreApplication::applicationVersion(),
       .madeAt = QDateTime::currentDateTime()},
      reason);
  if (!bytes) {
    return QStringLiteral("Cannot make the workbook \"%1\": %2.").arg(path_, reason);
  }
  // A signal now waits until the workbook is in place or its temporary file removed.
  const UninterruptedSection section;
  switch (file::ReplaceFileContents(std::filesystem::path(NameBytes(path_)), bytes->View())) {
    case file::WriteOutcome::kWritten:
      return {};
    case file::WriteOutcome::kLinkRefused:
      return QStringLiteral(
                 "The workbook \"%1\" was not written: the path goes through a symbolic link "
                 "owned by another user.")
          .arg(path_);
    case file::WriteOutcome::kCannotCreate:
    case file::WriteOutcome::kWriteFailed:
      break;
  }
  return QStringLiteral("Cannot write the workbook \"%1\".").arg(path_);
}

}  // namespace tessivar::measure
