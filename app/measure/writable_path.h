// Whether a run's output file could be put in place, asked before the run reads anything,
// so an output that cannot be written stops the run at once instead of after it.
#pragma once

#include <string>

namespace tessivar::measure {

// True when the replacement (file/replace_file.h) could put a file at `path` (bytes): an
// existing regular file this user may write, or a new name in a folder this user may
// create files in.
bool WritablePath(const std::string& path);

}  // namespace tessivar::measure
