// The four fields an analysis file keeps: the two chosen colours, the picture's path
// and the result line. Strings are opaque byte strings; code pages are converted by
// the window, never here.
#pragma once

#include <cstddef>
#include <string>

#include "core/color_word.h"

namespace tessivar::file {

// Longest picture path or result line, in bytes, that an analysis file may hold.
inline constexpr std::size_t kMaxStringBytes = 511;

struct AnalysisRecord {
  core::ColorWord backgroundWord = 0;
  core::ColorWord chalkWord = 0;
  std::string picturePath;  // opaque bytes (GB18030 in practice)
  std::string resultLine;   // opaque bytes (GBK)

  friend bool operator==(const AnalysisRecord&, const AnalysisRecord&) = default;
};

}  // namespace tessivar::file
