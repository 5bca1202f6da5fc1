// What came of writing a file.
#pragma once

namespace tessivar::file {

enum class [[nodiscard]] WriteOutcome{
    kWritten,
    // The file could not be created (no such folder, no permission, a folder or device
    // in the way); nothing was written and any earlier file is untouched.
    kCannotCreate,
    // Writing failed after the file had been created (disk full, input error, a record
    // the format cannot hold); any earlier file is untouched and nothing is left behind.
    kWriteFailed,
    // The path goes through a symbolic link that another user planted (owned neither by
    // this user nor by the owner of its folder); nothing was written.
    kLinkRefused,
};

}  // namespace tessivar::file
