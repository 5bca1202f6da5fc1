// The window's paths are UTF-8 strings; the file system takes the standard library's
// path, on every platform.
#pragma once

#include <filesystem>
#include <string>

namespace tessivar::ui {

// A UTF-8 path as the standard library's path.
std::filesystem::path NativePath(const std::string& utf8);

// The standard library's path as UTF-8.
std::string Utf8Path(const std::filesystem::path& path);

// Whether something stands at the UTF-8 path; false when that cannot be told.
bool Exists(const std::string& utf8);

}  // namespace tessivar::ui
