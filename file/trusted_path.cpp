#include "file/trusted_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <system_error>

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

// Someone who can replace the folder's entries anyway (its owner) or the saver
// itself planted the link; anyone else could aim it at the saver's own files.
bool MayFollow(const struct stat& link, const fs::path& folder) {
  struct stat holder {};
  if (::stat(folder.c_str(), &holder) != 0) {
    return false;
  }
  return link.st_uid == ::geteuid() || link.st_uid == holder.st_uid;
}

void PushFront(std::deque<fs::path>& parts, const fs::path& path) {
  std::deque<fs::path> front;
  for (const fs::path& part : path.relative_path()) {
    front.push_back(part);
  }
  parts.insert(parts.begin(), front.begin(), front.end());
}

}  // namespace

std::optional<fs::path> ResolveTrustedPath(const fs::path& path) {
  std::error_code error;
  fs::path done = path.is_absolute() ? path.root_path() : fs::current_path(error);
  if (error) {
    return std::nullopt;
  }
  std::deque<fs::path> rest;
  PushFront(rest, path);
  int links = 0;
  while (!rest.empty()) {
    const fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == ".") {
      continue;
    }
    // `done` holds no link, so its parent is the real one.
    if (part == "..") {
      done = done.parent_path();
      continue;
    }
    const fs::path next = done / part;
    struct stat info {};
    if (::lstat(next.c_str(), &info) != 0) {
      // Opening will fail there, or create the last part, just as for the path given.
      done = next;
      for (const fs::path& left : rest) {
        done /= left;
      }
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      done = next;
      continue;
    }
    if (++links > kMaxLinks || !MayFollow(info, done)) {
      return std::nullopt;
    }
    const fs::path destination = fs::read_symlink(next, error);
    if (error) {
      return std::nullopt;
    }
    if (destination.is_absolute()) {
      done = destination.root_path();
    }
    PushFront(rest, destination);
  }
  return done;
}

}  // namespace tessivar::file
