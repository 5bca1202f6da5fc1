#include "file/stored_picture_path.h"

#include <gtest/gtest.h>

#include <string>

namespace tessivar::file {
namespace {

// A relative stored path names the picture beside the analysis file; an absolute one
// stays exactly as stored.
TEST(StoredPicturePath, ARelativePathIsTakenFromTheAnalysisFilesFolder) {
  struct Case {
    const char* name;
    std::string analysisFile;
    std::string stored;
    std::string picture;
  };
  const Case cases[] = {
      {"beside it", "/lab/day1/a.tvr", "a.bmp", "/lab/day1/a.bmp"},
      {"in a sub-folder", "/lab/day1/a.tvr", "scans/a.bmp", "/lab/day1/scans/a.bmp"},
      {"dot", "/lab/day1/a.tvr", "./scans/a.bmp", "/lab/day1/scans/a.bmp"},
      {"dot-dot", "/lab/day1/a.tvr", "../scans/a.bmp", "/lab/scans/a.bmp"},
      {"above the root", "/a.tvr", "../../a.bmp", "/a.bmp"},
      {"analysis file in the root", "/a.tvr", "a.bmp", "/a.bmp"},
      {"absolute, kept as stored", "/lab/day1/a.tvr", "/elsewhere/./x/../a.bmp",
       "/elsewhere/./x/../a.bmp"},
      {"empty", "/lab/day1/a.tvr", "", ""},
      // A relative analysis file gives a path relative to the same folder it is in.
      {"relative analysis file", "day1/a.tvr", "../a.bmp", "a.bmp"},
      {"analysis file without folder", "a.tvr", "scans/a.bmp", "scans/a.bmp"},
      // GBK bytes of a Windows share and a name GB18030 could not decode stay bytes.
      {"bytes kept", "/lab/\xD1\xF9\xC6\xB7/a.tvr", "\xB5\xDA\x31/\xFF.bmp",
       "/lab/\xD1\xF9\xC6\xB7/\xB5\xDA\x31/\xFF.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoredPicturePath(c.analysisFile, c.stored).native(), c.picture);
  }
}

}  // namespace
}  // namespace tessivar::file
