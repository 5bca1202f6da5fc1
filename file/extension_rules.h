// How the path chosen in a file dialog becomes the analysis file that is written or
// opened: every analysis file ends in ".tvr". Paths are byte strings.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tessivar::file {

// The extension of analysis files, without the dot.
inline constexpr std::string_view kAnalysisExtension = "tvr";

// The text after the last dot of the file name (the part after the last '/'), empty if
// the name has no dot; what the file dialog reports as the chosen file's extension.
// A dot in a folder name does not count.
std::string FileExtension(std::string_view path);

// The path Save writes: "." + `extension` is removed from the end of `chosenPath`
// (when `extension` is not empty and the path ends so), then ".tvr" is appended.
std::string SavePathFor(std::string_view chosenPath, std::string_view extension);

enum class OpenPathError { kWrongExtension };

// Either the path to open (std::string) or OpenPathError::kWrongExtension.
using OpenPathResult = std::variant<std::string, OpenPathError>;

// The path Open file reads: kWrongExtension when `extension` is neither empty nor
// exactly "tvr" (bytes compared, so "TVR" is refused); otherwise the path as for
// SavePathFor.
OpenPathResult OpenPathFor(std::string_view chosenPath, std::string_view extension);

}  // namespace tessivar::file
