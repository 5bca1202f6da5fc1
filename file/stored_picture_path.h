// Which picture an analysis file means by the path it stores: a relative path is read
// from the analysis file's own folder, as its user expects, never from whatever folder
// the program happens to run in.
#pragma once

#include <filesystem>

namespace tessivar::file {

// The picture the analysis file at `analysisFile` names by `stored`: `stored` as it
// is when it is empty or absolute; otherwise `stored` taken from the folder of
// `analysisFile` and cleaned of "." and ".." by its text. The result is absolute when
// `analysisFile` is. Bytes are kept as they are; nothing is read from the disk.
std::filesystem::path StoredPicturePath(const std::filesystem::path& analysisFile,
                                        const std::filesystem::path& stored);

}  // namespace tessivar::file
