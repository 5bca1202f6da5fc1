// What a save keeps of the file it replaces (mode, owner, group), which links it
// follows, how it writes where the folder takes no new file, and a flush that fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "failing_fsync.h"
#include "file/analysis_file.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::HexFixtureBytes;
using testing::KnownRecord;
using testing::kOtherUser;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

const std::string kEarlier = "the earlier file";

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// Modes a new file under umask 022 would not get, so keeping them is no accident.
TEST(ReplaceRules, AReplacedFileKeepsItsMode) {
  const mode_t modes[] = {0640, 0604, 0600, 0660, 0666, 0700, 0444};
  const mode_t previous = ::umask(022);
  for (const mode_t mode : modes) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    TempFolder folder;
    WriteFileBytes(folder / "a.tvr", kEarlier);
    ASSERT_EQ(::chmod((folder / "a.tvr").c_str(), mode), 0);
    const WriteOutcome outcome = WriteAnalysisFile(folder / "a.tvr", KnownRecord());
    if (mode == 0444 && ::geteuid() != 0) {
      // Only root may replace a file it cannot write.
      EXPECT_EQ(outcome, WriteOutcome::kCannotCreate);
      continue;
    }
    EXPECT_EQ(outcome, WriteOutcome::kWritten);
    EXPECT_EQ(StatOf(folder / "a.tvr").st_mode & 07777, mode);
    EXPECT_EQ(ReadFileBytes(folder / "a.tvr"), HexFixtureBytes("known_record.hex"));
  }
  ::umask(previous);
}

// A group of the saver's own other than the one its new files get, if it has one.
std::optional<gid_t> SecondGroupOfTheSaver() {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(
      std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  for (const gid_t group : groups) {
    if (group != ::getegid()) {
      return group;
    }
  }
  return std::nullopt;
}

// Root keeps the owner and the group of the file it replaces; an ordinary user keeps a
// group of their own.
TEST(ReplaceRules, AReplacedFileKeepsItsOwnerAndGroup) {
  TempFolder folder;
  const fs::path target = folder / "a.tvr";
  WriteFileBytes(target, kEarlier);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  uid_t owner = kOtherUser;
  gid_t group = kOtherUser;
  if (::geteuid() == 0) {
    ASSERT_TRUE(testing::GiveToOtherUser(target));
  } else if (const std::optional<gid_t> second = SecondGroupOfTheSaver()) {
    owner = ::geteuid();
    group = *second;
    ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), group), 0);
  } else {
    GTEST_SKIP() << "only root may give a file to another user, and this user belongs to no "
                    "second group to give it";
  }
  const ino_t before = StatOf(target).st_ino;
  ASSERT_EQ(WriteAnalysisFile(target, KnownRecord()), WriteOutcome::kWritten);
  const struct stat after = StatOf(target);
  EXPECT_NE(after.st_ino, before) << "replaced, not written in place";
  EXPECT_EQ(after.st_uid, owner);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// The links of a shared folder: `link.tvr` points at `victim/a.tvr`.
struct LinkCase {
  const char* name;
  bool linkOwnedByOther;
  bool folderOwnedByOther;
  WriteOutcome expected;
};

TEST(ReplaceRules, ALinkIsFollowedOnlyWhenItsOwnerIsTheSaverOrTheFolders) {
  const LinkCase cases[] = {
      {"the saver's link", false, false, WriteOutcome::kWritten},
      {"another user's link in the saver's folder", true, false, WriteOutcome::kLinkRefused},
      {"another user's link in their own folder", true, true, WriteOutcome::kWritten},
      {"the saver's link in another user's folder", false, true, WriteOutcome::kWritten},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directories(folder / "victim");
    fs::create_directories(folder / "shared");
    WriteFileBytes(folder / "victim" / "a.tvr", kEarlier);
    fs::create_symlink(folder / "victim" / "a.tvr", folder / "shared" / "link.tvr");
    if ((c.linkOwnedByOther && !testing::GiveToOtherUser(folder / "shared" / "link.tvr")) ||
        (c.folderOwnedByOther && !testing::GiveToOtherUser(folder / "shared"))) {
      GTEST_SKIP() << "only root may give a link to another user";
    }
    EXPECT_EQ(WriteAnalysisFile(folder / "shared" / "link.tvr", KnownRecord()), c.expected);
    EXPECT_TRUE(fs::is_symlink(folder / "shared" / "link.tvr"));
    EXPECT_EQ(ReadFileBytes(folder / "victim" / "a.tvr"), c.expected == WriteOutcome::kWritten
                                                              ? HexFixtureBytes("known_record.hex")
                                                              : kEarlier);
    EXPECT_EQ(FolderEntries(folder / "victim"), std::vector<std::string>{"a.tvr"});
    EXPECT_EQ(FolderEntries(folder / "shared"), std::vector<std::string>{"link.tvr"});
  }
}

// The rule holds for every link on the way, a folder's too, and for a chain.
TEST(ReplaceRules, AnotherUsersLinkAnywhereOnThePathIsRefused) {
  TempFolder folder;
  fs::create_directories(folder / "victim");
  WriteFileBytes(folder / "victim" / "a.tvr", kEarlier);
  fs::create_directory_symlink(folder / "victim", folder / "folder-link");
  fs::create_symlink("victim/a.tvr", folder / "own-link.tvr");
  fs::create_symlink("own-link.tvr", folder / "planted.tvr");
  if (!testing::GiveToOtherUser(folder / "folder-link") ||
      !testing::GiveToOtherUser(folder / "planted.tvr")) {
    GTEST_SKIP() << "only root may give a link to another user";
  }
  EXPECT_EQ(WriteAnalysisFile(folder / "folder-link" / "a.tvr", KnownRecord()),
            WriteOutcome::kLinkRefused);
  EXPECT_EQ(WriteAnalysisFile(folder / "folder-link" / "new.tvr", KnownRecord()),
            WriteOutcome::kLinkRefused);
  EXPECT_EQ(WriteAnalysisFile(folder / "planted.tvr", KnownRecord()), WriteOutcome::kLinkRefused);
  EXPECT_EQ(ReadFileBytes(folder / "victim" / "a.tvr"), kEarlier);
  EXPECT_EQ(FolderEntries(folder / "victim"), std::vector<std::string>{"a.tvr"});
  ASSERT_EQ(WriteAnalysisFile(folder / "own-link.tvr", KnownRecord()), WriteOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(folder / "victim" / "a.tvr"), HexFixtureBytes("known_record.hex"));
}

TEST(ReplaceRules, ALinkLoopIsNoTarget) {
  TempFolder folder;
  fs::create_symlink("b.tvr", folder / "a.tvr");
  fs::create_symlink("a.tvr", folder / "b.tvr");
  EXPECT_NE(WriteAnalysisFile(folder / "a.tvr", KnownRecord()), WriteOutcome::kWritten);
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"a.tvr", "b.tvr"}));
}

// A folder where the saver may write its file but create none: the file is written in
// place, so it keeps its inode, owner and mode; a new name there cannot be made.
TEST(ReplaceRules, WhereTheFolderTakesNoNewFileTheTargetIsWrittenInPlace) {
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const fs::path closed = folder / "closed";
  fs::create_directory(closed);
  const fs::path target = closed / "a.tvr";
  WriteFileBytes(target, std::string(2000, 'x'));
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  if (::geteuid() == 0) {
    ASSERT_TRUE(testing::GiveToOtherUser(closed));
    ASSERT_TRUE(testing::GiveToOtherUser(target));
  }
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  const ino_t before = StatOf(target).st_ino;
  const int outcomes = testing::RunUnprivileged([&] {
    const auto existing = WriteAnalysisFile(target, KnownRecord());
    const auto fresh = WriteAnalysisFile(closed / "new.tvr", KnownRecord());
    return static_cast<int>(existing) * 10 + static_cast<int>(fresh);
  });
  ::chmod(closed.c_str(), 0755);
  EXPECT_EQ(outcomes, static_cast<int>(WriteOutcome::kWritten) * 10 +
                          static_cast<int>(WriteOutcome::kCannotCreate));
  EXPECT_EQ(ReadFileBytes(target), HexFixtureBytes("known_record.hex"));
  EXPECT_EQ(StatOf(target).st_ino, before);
  EXPECT_EQ(StatOf(target).st_mode & 07777, 0604u);
  EXPECT_EQ(FolderEntries(closed), std::vector<std::string>{"a.tvr"});
}

// In a shared sticky folder (as /tmp) another user may create files but not replace
// this one's file, which they may write: that file is written in place.
TEST(ReplaceRules, AnotherUsersFileInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "another user's save is made by root becoming that user";
  }
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path target = shared / "a.tvr";
  WriteFileBytes(target, kEarlier);
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
  const ino_t before = StatOf(target).st_ino;
  const int outcome = testing::RunUnprivileged(
      [&] { return static_cast<int>(WriteAnalysisFile(target, KnownRecord())); });
  EXPECT_EQ(outcome, static_cast<int>(WriteOutcome::kWritten));
  EXPECT_EQ(ReadFileBytes(target), HexFixtureBytes("known_record.hex"));
  EXPECT_EQ(StatOf(target).st_ino, before);
  EXPECT_EQ(StatOf(target).st_uid, 0u);
  EXPECT_EQ(FolderEntries(shared), std::vector<std::string>{"a.tvr"});
}

// Without the flush the bytes could still be lost with the disk's cache, so a failed
// flush is a failed save: the earlier file stays and no temporary file is left.
TEST(ReplaceRules, ASaveWhoseFlushFailsIsAFailedWrite) {
  TempFolder folder;
  WriteFileBytes(folder / "a.tvr", kEarlier);
  testing::FailingFsync failing;
  EXPECT_EQ(WriteAnalysisFile(folder / "a.tvr", KnownRecord()), WriteOutcome::kWriteFailed);
  EXPECT_EQ(WriteAnalysisFile(folder / "new.tvr", KnownRecord()), WriteOutcome::kWriteFailed);
  EXPECT_GE(failing.Failures(), 2);
  EXPECT_EQ(ReadFileBytes(folder / "a.tvr"), kEarlier);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a.tvr"});
}

TEST(ReplaceRules, AnInPlaceWriteWhoseFlushFailsIsReported) {
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const fs::path closed = folder / "closed";
  fs::create_directory(closed);
  WriteFileBytes(closed / "a.tvr", kEarlier);
  if (::geteuid() == 0) {
    ASSERT_TRUE(testing::GiveToOtherUser(closed));
    ASSERT_TRUE(testing::GiveToOtherUser(closed / "a.tvr"));
  }
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  const int outcome = testing::RunUnprivileged([&] {
    testing::FailingFsync failing;
    return static_cast<int>(WriteAnalysisFile(closed / "a.tvr", KnownRecord()));
  });
  ::chmod(closed.c_str(), 0755);
  EXPECT_EQ(outcome, static_cast<int>(WriteOutcome::kWriteFailed));
  EXPECT_EQ(FolderEntries(closed), std::vector<std::string>{"a.tvr"});
}

}  // namespace
}  // namespace tessivar::file
