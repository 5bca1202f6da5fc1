// Replays the fuzzing seed corpus and the regression files kept from fuzzing, so every
// case in it stays covered without the fuzzer. A name starting with "valid-" must
// give a record, one starting with "refused-" must give CannotOpen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file/analysis_file.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(testing::FixturePath("corpus"))) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CorpusReplay, EveryFileGivesWhatItsNameSays) {
  const std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty()) << "no corpus at " << testing::FixturePath("corpus");
  testing::TempFolder folder;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    // A copy, because reading opens for writing and the fixtures are never touched.
    const fs::path copy = folder / "input.tvr";
    testing::WriteFileBytes(copy, testing::ReadFileBytes(file));
    const std::optional<AnalysisRecord> record = ReadAnalysisFile(copy);
    if (record) {
      EXPECT_LE(record->picturePath.size(), kMaxStringBytes);
      EXPECT_LE(record->resultLine.size(), kMaxStringBytes);
      EXPECT_EQ(record->picturePath.find('\0'), std::string::npos);
      EXPECT_EQ(record->resultLine.find('\0'), std::string::npos);
    }
    if (name.starts_with("valid-")) {
      EXPECT_TRUE(record);
    } else if (name.starts_with("refused-")) {
      EXPECT_FALSE(record);
    }
  }
}

// Named cases of the corpus whose content is known exactly.
TEST(CorpusReplay, KnownCasesGiveTheirRecords) {
  const struct {
    const char* name;
    AnalysisRecord record;
  } cases[] = {
      {"valid-known-record.tvr", testing::KnownRecord()},
      {"valid-trailing-bytes.tvr", testing::KnownRecord()},
      {"valid-empty-strings.tvr", {0x00111111u, 0x00EEEEEEu, "", ""}},
      {"valid-zero-byte-in-strings.tvr", {0, 0x00FFFFFFu, "/a/b", ""}},
      {"valid-high-bits-in-words.tvr", {0xFF000000u, 0xFFFFFFFFu, "x.bmp", ""}},
      {"valid-511-byte-strings.tvr",
       {0x005A5A5Au, 0x00FFFFFFu, std::string(511, 'p'), std::string(511, 'r')}},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteFileBytes(folder / "input.tvr",
                            testing::ReadFileBytes(testing::FixturePath("corpus") / c.name));
    EXPECT_EQ(ReadAnalysisFile(folder / "input.tvr"), c.record);
  }
}

}  // namespace
}  // namespace tessivar::file
