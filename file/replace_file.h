// Replaces a file's contents all at once: the new bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the target, so a failed
// save never leaves a half-written or truncated file.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "file/write_outcome.h"

namespace tessivar::file {

// Makes `target` hold exactly `bytes`. kCannotCreate when the target exists but is not
// a regular file or cannot be opened for writing, or when no file can be created in its
// folder; kWriteFailed when writing, flushing or renaming fails. On any failure the
// earlier target is untouched and the temporary file is removed. A symbolic link is
// followed, and a replaced file keeps its permission bits.
WriteOutcome ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

// Appends bytes to the new contents; false once a write has failed.
using ContentWriter = std::function<bool(std::string_view bytes)>;

// The same for contents made while they are written (a report of many inputs): once the
// temporary file exists, `produce` is called with a writer and returns false to give up
// (the earlier target is then kept, and the outcome is kWriteFailed). When the target
// cannot be created, `produce` is never called.
WriteOutcome ReplaceFileContentsFrom(const std::filesystem::path& target,
                                     const std::function<bool(const ContentWriter&)>& produce);

}  // namespace tessivar::file
