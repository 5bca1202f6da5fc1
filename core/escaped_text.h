// Text made safe to show where a name must not act on what shows it: a terminal (which a
// name with escape sequences could retitle, clear or colour) or a printed page (where a
// line feed in a name would start a second line).
#pragma once

#include <string>
#include <string_view>

namespace tessivar::core {

// `text` (UTF-16, possibly holding escaped bytes, see surrogate_escape.h) as UTF-8 with
// control characters (C0, DEL) and escaped bytes shown as \xHH, C1 controls and marks
// that reorder the text after them (right-to-left overrides and isolates) as \uHHHH, a
// backslash as itself, and any other lone surrogate as U+FFFD.
std::string EscapedText(std::u16string_view text);

}  // namespace tessivar::core
