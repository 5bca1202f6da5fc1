/*
 * Carries paths through char8_t strings, so their bytes are read as UTF-8 whatever the locale.
 */
#include "ui/utf8_path.h"

#include <system_error>

namespace tessivar::ui {

std::filesystem::path NativePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

bool Exists(const std::string& utf8) {
  std::error_code error;
  // With an error_code the call returns false instead of throwing.
  return std::filesystem::exists(NativePath(utf8), error);
}

}  // namespace tessivar::ui
