/*
 * Works out a picture's path from text alone: "/d/run/a.tvr" with "../img/p.png" gives
 * "/d/img/p.png".
 */
#include "file/stored_picture_path.h"

namespace tessivar::file {

std::filesystem::path StoredPicturePath(const std::filesystem::path& analysisFile,
                                        const std::filesystem::path& stored) {
  if (stored.empty() || stored.is_absolute()) return stored;
  return (analysisFile.parent_path() / stored).lexically_normal();
}

}  // namespace tessivar::file
