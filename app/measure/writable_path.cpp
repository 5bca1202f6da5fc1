/*
 * Answers from file metadata and permissions alone, creating and opening nothing.
 */
#include "app/measure/writable_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tessivar::measure {

bool WritablePath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    return S_ISREG(info.st_mode) && ::access(path.c_str(), W_OK) == 0;
  }
  // A bare name such as "out.csv" has an empty parent, so the current folder is checked instead.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return errno == ENOENT && ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace tessivar::measure
