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

// The paths listed in `source` ("-" for standard input), read as a stream: one a line
// (LF or CRLF, empty lines skipped, every other character, spaces included, the path's),
// or NUL-separated when the list holds a NUL byte (name_splitter.h). A folder or a
// device (a terminal on standard input excepted) is refused before it is read. Paths are
// kept as the command line's are (byte_names.h).
InputList ReadInputList(const QString& source);

}  // namespace tessivar::measure
