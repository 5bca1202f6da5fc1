/*
 * Checks that analysis records are saved and read back exactly, and what a save does to the files
 * around it. The writer and the reader are each compared with the same stored bytes, so a mistake
 * shared by both cannot hide in a round trip. A file holds two 32-bit words, then each string
 * behind its own 32-bit length, low byte first. The other tests cover the string limit, zero
 * bytes, permissions, symbolic links and replacing an existing file.
 */
#include "file/analysis_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/analysis_state.h"
#include "core/color_settings.h"
#include "core/result_line.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::HexFixtureBytes;
using testing::KnownRecord;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(AnalysisFile, WritesTheKnownRecordByteForByte) {
  TempFolder folder;
  ASSERT_EQ(WriteAnalysisFile(folder / "known.tvr", KnownRecord()), WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(folder / "known.tvr"), HexFixtureBytes("known_record.hex"));
  // The target must be the only entry, so a save leaves no temporary file beside it.
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"known.tvr"});
}

TEST(AnalysisFile, ReadsTheKnownRecord) {
  TempFolder folder;
  WriteFileBytes(folder / "known.tvr", HexFixtureBytes("known_record.hex"));
  EXPECT_EQ(ReadAnalysisFile(folder / "known.tvr"), KnownRecord());
}

TEST(AnalysisFile, RoundTrips) {
  // Zero is left out because reading cuts a string at its first zero byte, and the record would
  // not come back equal.
  std::string everyByteButZero;
  for (int b = 1; b < 256; ++b) {
    everyByteButZero += static_cast<char>(b);
  }
  // 511 bytes is the longest string that can be stored, and the words use all 32 bits, including
  // the top byte that the colours here leave at zero.
  const AnalysisRecord records[] = {
      {0, 0, "", ""},
      {0x00101010u, 0x00F0F0F0u, "", "result only"},
      {0x005A5A5Au, 0x00FFFFFFu, std::string(511, 'p'), std::string(511, 'r')},
      {0xFFFFFFFFu, 0xFF000001u, everyByteButZero, everyByteButZero},
      KnownRecord(),
  };
  TempFolder folder;
  for (const AnalysisRecord& record : records) {
    SCOPED_TRACE(record.picturePath.size());
    ASSERT_EQ(WriteAnalysisFile(folder / "r.tvr", record), WriteOutcome::kWritten);
    // The fixed part is two words and two lengths of 4 bytes each, 16 in all.
    EXPECT_EQ(fs::file_size(folder / "r.tvr"),
              16 + record.picturePath.size() + record.resultLine.size());
    EXPECT_EQ(ReadAnalysisFile(folder / "r.tvr"), record);
  }
}

// Opening a picture sets only the chalk thresholds to 159, so the chalk word saved is
// still white; splitting it after reading gives thresholds of 255.
TEST(AnalysisFile, RecordSavedRightAfterOpenPictureAndStartStatistics) {
  core::AnalysisState state;
  state.background = core::kResetBackground;
  state.chalk = core::kResetChalk;
  state.chalk.hi = state.chalk.mid = state.chalk.lo = core::kPictureOpenChalkThreshold;
  const AnalysisRecord saved{state.background.color, state.chalk.color, "/lab/rice.bmp",
                             core::ResultLine(core::ChalkCount{1000, 125})};

  TempFolder folder;
  ASSERT_EQ(WriteAnalysisFile(folder / "a.tvr", saved), WriteOutcome::kWritten);
  // The explicit length of 8 keeps the zero bytes in the expected string. The chalk word
  // 0x00FFFFFF appears as ff ff ff 00 because the low byte comes first.
  EXPECT_EQ(ReadFileBytes(folder / "a.tvr").substr(0, 8), std::string("\0\0\0\0\xff\xff\xff\0", 8));
  const std::optional<AnalysisRecord> read = ReadAnalysisFile(folder / "a.tvr");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, saved);
  EXPECT_EQ(read->backgroundWord, 0u);
  EXPECT_EQ(read->chalkWord, 0x00FFFFFFu);
  EXPECT_EQ(core::SplitBackground(read->backgroundWord), (core::BackgroundSetting{0, 0, 0, 0}));
  // The record has no field for the thresholds, so the 159 set above is lost and each threshold
  // comes from its byte of the word, 0xFF or 255.
  EXPECT_EQ(core::SplitChalk(read->chalkWord), (core::ChalkSetting{0x00FFFFFFu, 255, 255, 255}));
}

// Zero bytes are written as given; reading cuts each string at the first of them.
TEST(AnalysisFile, ZeroBytesAreStoredAndCutWhenRead) {
  TempFolder folder;
  // The lengths are passed explicitly, since a plain literal would end at its first zero byte.
  const AnalysisRecord record{1, 2, std::string("/a\0/b", 5), std::string("\0line", 5)};
  ASSERT_EQ(WriteAnalysisFile(folder / "z.tvr", record), WriteOutcome::kWritten);
  EXPECT_EQ(fs::file_size(folder / "z.tvr"), 16u + 5u + 5u);
  // "/a", zero, "/b" comes back as "/a", and a string that starts with a zero byte comes back
  // empty.
  EXPECT_EQ(ReadAnalysisFile(folder / "z.tvr"), (AnalysisRecord{1, 2, "/a", ""}));
}

TEST(AnalysisFile, SavingOverALongerFileLeavesNothingOfIt) {
  TempFolder folder;
  const fs::path target = folder / "a.tvr";
  ASSERT_EQ(WriteAnalysisFile(target, {7, 8, std::string(300, 'x'), std::string(300, 'y')}),
            WriteOutcome::kWritten);
  ASSERT_EQ(WriteAnalysisFile(target, {9, 10, "p", "r"}), WriteOutcome::kWritten);
  // 4 + 4 + 4 + 1 + 4 + 1 = 18 bytes; a tail left from the earlier 616-byte file would make the
  // comparison fail.
  EXPECT_EQ(ReadFileBytes(target), std::string("\x09\0\0\0\x0a\0\0\0\x01\0\0\0p\x01\0\0\0r", 18));
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a.tvr"});
}

TEST(AnalysisFile, PermissionsOfANewFileFollowTheUmaskAndAReplacedFileKeepsItsOwn) {
  TempFolder folder;
  // The umask belongs to the whole process, so it is put back before the first assertion, which
  // could leave the test early. A mode of 0666 masked with 027 gives 0640.
  const mode_t previous = ::umask(027);
  const WriteOutcome created = WriteAnalysisFile(folder / "new.tvr", KnownRecord());
  ::umask(previous);
  ASSERT_EQ(created, WriteOutcome::kWritten);
  EXPECT_EQ(fs::status(folder / "new.tvr").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Read permission for others turns 0640 into 0644, and the second save must keep it.
  fs::permissions(folder / "new.tvr", fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(WriteAnalysisFile(folder / "new.tvr", {1, 2, "", ""}), WriteOutcome::kWritten);
  EXPECT_EQ(fs::status(folder / "new.tvr").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST(AnalysisFile, SavingThroughASymbolicLinkWritesTheLinkedFile) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  WriteFileBytes(folder / "real" / "a.tvr", "old");
  // The link's target is relative, so it is resolved from the link's own folder and not from the
  // working directory.
  fs::create_symlink("real/a.tvr", folder / "link.tvr");
  ASSERT_EQ(WriteAnalysisFile(folder / "link.tvr", KnownRecord()), WriteOutcome::kWritten);
  // Renaming a new file over the link's path would turn the link into a plain file and leave the
  // real one old.
  EXPECT_TRUE(fs::is_symlink(folder / "link.tvr"));
  EXPECT_EQ(ReadFileBytes(folder / "real" / "a.tvr"), HexFixtureBytes("known_record.hex"));
  EXPECT_EQ(FolderEntries(folder / "real"), std::vector<std::string>{"a.tvr"});
}

// A string the format cannot hold is a failed write the window reports, not a file
// that could never be opened again.
TEST(AnalysisFile, StringsOfMoreThan511BytesAreNotWritten) {
  TempFolder folder;
  WriteFileBytes(folder / "a.tvr", "earlier");
  // 512 is one byte over the limit. The refusal must come before the target is touched, so the
  // earlier content stays and b.tvr is never created.
  EXPECT_EQ(WriteAnalysisFile(folder / "a.tvr", {0, 0, std::string(512, 'p'), ""}),
            WriteOutcome::kWriteFailed);
  EXPECT_EQ(WriteAnalysisFile(folder / "b.tvr", {0, 0, "", std::string(512, 'r')}),
            WriteOutcome::kWriteFailed);
  EXPECT_EQ(ReadFileBytes(folder / "a.tvr"), "earlier");
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a.tvr"});
}

}  // namespace
}  // namespace tessivar::file
