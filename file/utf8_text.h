// UTF-8 as the files from outside must hold it: well-formed sequences only (no overlong
// forms, no surrogates, nothing above U+10FFFF).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessivar::file {

// Where the first byte that is not part of a well-formed sequence lies; npos when
// `text` is all UTF-8.
std::size_t Utf8ErrorAt(std::string_view text);

inline bool IsUtf8(std::string_view text) {
  return Utf8ErrorAt(text) == std::string_view::npos;
}

// `bytes` with every byte that is not part of a well-formed sequence written as \xHH
// (upper-case hex), for a file that must hold UTF-8 (a GBK name from a Windows share).
std::string Utf8WithBytesEscaped(std::string_view bytes);

}  // namespace tessivar::file
