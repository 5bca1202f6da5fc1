// Inputs named in a file (or on standard input) rather than on the command line, for
// runs beyond the command line's limits: `find … | tessivar-measure --inputs-from -`.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tessivar::measure {

struct InputList {
  std::optional<QStringList> inputs;  // set on success
  QString error;                      // the reason, on failure
};

// One path a line, read from `source` ("-" for standard input). Line ends may be LF or
// CRLF; empty lines are skipped; every other character, spaces included, is the path's.
// Paths are kept as the command line's are (byte_names.h).
InputList ReadInputList(const QString& source);

}  // namespace tessivar::measure
