// The grain CSV of a run (--grains): one row per object of every input, in input order.
// The rows are kept in a nameless temporary file while the run goes (a run ended early
// leaves nothing behind) and put in place at its end by the same replacement as the
// analysis files, so the earlier file stays as it was until then.
#pragma once

#include <QString>

#include "app/measure/measure_input.h"
#include "app/measure/row_spool.h"

namespace tessivar::measure {

class GrainCsvFile {
 public:
  // Checks that `path` can be written and starts the rows with the header; Error() says
  // why not, before any input is measured.
  explicit GrainCsvFile(QString path);
  GrainCsvFile(const GrainCsvFile&) = delete;
  GrainCsvFile& operator=(const GrainCsvFile&) = delete;

  const QString& Error() const { return error_; }

  // Adds the rows of one input's objects.
  void Add(const InputResult& result);

  // Replaces the file with the rows: empty, or the reason it could not be written.
  QString Commit();

 private:
  QString path_;
  QString error_;
  RowSpool spool_;
};

}  // namespace tessivar::measure
