// The workbook of a run (--xlsx): the sample CSV's rows and the grain CSV's rows of every
// input, kept in nameless temporary files while the run goes, made into the workbook at
// its end and put in place by the same replacement as the analysis files.
#pragma once

#include <QString>
#include <QStringList>

#include "app/measure/measure_input.h"
#include "app/measure/row_spool.h"
#include "file/sample_csv.h"
#include "workbook/run_settings.h"

namespace tessivar::measure {

// The settings a run with `options` measures `inputs` with, as the workbook names them.
workbook::RunSettings RunSettingsOf(const MeasureOptions& options, const QStringList& inputs);

class WorkbookOutput {
 public:
  // Checks that `path` can be written and starts both tables with their headers;
  // Error() says why not, before any input is measured.
  WorkbookOutput(QString path, file::DetailColumns details);
  WorkbookOutput(const WorkbookOutput&) = delete;
  WorkbookOutput& operator=(const WorkbookOutput&) = delete;

  const QString& Error() const { return error_; }

  // Adds the input's row and its objects' rows.
  void Add(const InputResult& result);

  // Writes the workbook of the rows measured with `settings`: empty, or the reason it
  // could not be written.
  QString Commit(const workbook::RunSettings& settings);

 private:
  QString path_;
  file::DetailColumns details_;
  QString error_;
  RowSpool samples_;
  RowSpool grains_;
};

}  // namespace tessivar::measure
