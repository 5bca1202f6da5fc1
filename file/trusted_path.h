// Where a save really lands: the path with every symbolic link followed, as long as
// each link is one the saver may trust, by the rule the kernel applies to links in
// shared sticky folders (fs.protected_symlinks).
#pragma once

#include <filesystem>
#include <optional>

namespace tessivar::file {

// `path` with its symbolic links resolved (folders and the file itself), or nothing
// when a link on the way is owned neither by this process's user nor by the owner of
// the folder that holds it, or when there are more than 40 links. A part that does
// not exist ends the resolution; the rest is appended as written.
std::optional<std::filesystem::path> ResolveTrustedPath(const std::filesystem::path& path);

}  // namespace tessivar::file
