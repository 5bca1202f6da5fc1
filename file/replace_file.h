// Replaces a file's contents all at once: the new bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target, so a failed
// save never leaves a half-written or truncated file.
#pragma once

#include <filesystem>
#include <string_view>

#include "file/write_outcome.h"

namespace tessivar::file {

// Makes `target` hold exactly `bytes`. Symbolic links are followed only when each is
// owned by this process's user or by the owner of its folder (kLinkRefused otherwise),
// and the file at their end is written, the links kept. kCannotCreate when the target
// exists but is not a regular file or cannot be opened for writing, or when no file
// can be created in its folder and there is no earlier target; kWriteFailed when
// writing, flushing or renaming fails. On any of these failures the earlier target is
// untouched and the temporary file is removed. A replaced file keeps its permission
// bits, and its owner and group where the system allows.
//
// Where the folder takes no new file, or does not let it replace the target (another
// user's file in a shared sticky folder), but the earlier target may be written, the
// target is overwritten in place and flushed (its owner and mode stay as they are); a
// failure there is kWriteFailed and may leave the target damaged.
WriteOutcome ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tessivar::file
