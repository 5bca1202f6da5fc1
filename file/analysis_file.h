// Writing and reading analysis files (".tvr"): one AnalysisRecord per file, in the
// layout of file/record_layout.h.
#pragma once

#include <filesystem>
#include <optional>

#include "file/analysis_record.h"
#include "file/write_outcome.h"

namespace tessivar::file {

// What ReadAnalysisFile gives for a file it refuses: CannotOpen.
inline constexpr std::nullopt_t kCannotOpen = std::nullopt;

// Saves `record` at `path`, replacing any earlier file only once the new one is
// complete on disk. kCannotCreate when the file cannot be created there; kWriteFailed
// when writing fails afterwards or a string is longer than kMaxStringBytes; kLinkRefused
// for a path through another user's symbolic link. How links, owners and folders that
// take no new file are handled: ReplaceFileContents.
WriteOutcome WriteAnalysisFile(const std::filesystem::path& path, const AnalysisRecord& record);

// The record stored at `path`, or kCannotOpen (std::nullopt) when the file is not a
// regular file (checked before it is opened, so a FIFO or device is never opened),
// cannot be opened for reading or cannot be read, declares a string of 512 bytes or
// more, or ends before the lengths it declares. Opened for reading only, so a read-only
// file opens. Strings are cut at their first zero byte; the words are returned as
// stored, untested.
std::optional<AnalysisRecord> ReadAnalysisFile(const std::filesystem::path& path);

}  // namespace tessivar::file
