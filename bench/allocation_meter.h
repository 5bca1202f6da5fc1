// Counts the heap bytes the process holds, so a benchmark can report the peak extra
// memory an operation needed. Replaces the global operator new and delete of the
// benchmark program only.
#pragma once

#include <cstddef>

namespace tessivar::bench {

// Bytes allocated and not yet freed.
std::size_t LiveBytes();
// Restarts peak tracking at the current level.
void ResetPeak();
// The largest LiveBytes() since the last ResetPeak().
std::size_t PeakBytes();

}  // namespace tessivar::bench
