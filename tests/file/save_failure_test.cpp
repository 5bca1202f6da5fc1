// Saves that cannot be made or fail part-way: the earlier file stays byte for byte as
// it was and no temporary file is left.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "file/analysis_file.h"
#include "file/record_layout.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::KnownRecord;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

const std::string kEarlier = "the earlier file, which must survive";

// Lets this process write no file beyond `bytes` while alive: the write that would
// cross the limit is cut short and the next one fails, as on a full disk. Root is
// bound by it too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit before_{};
  void (*previousHandler_)(int) = nullptr;
  bool active_ = false;
};

TEST(SaveFailure, AWriteThatFailsPartWayLeavesTheEarlierFileAsItWas) {
  const std::size_t size = EncodeAnalysisRecord(KnownRecord())->size();
  TempFolder folder;
  const fs::path target = folder / "a.tvr";
  WriteFileBytes(target, kEarlier);
  for (std::size_t limit = 0; limit < size; ++limit) {
    SCOPED_TRACE(::testing::Message() << "writing stops after " << limit << " bytes");
    WriteOutcome outcome = WriteOutcome::kWritten;
    {
      FileSizeLimit cap(limit);
      ASSERT_TRUE(cap.Active());
      outcome = WriteAnalysisFile(target, KnownRecord());
    }
    EXPECT_EQ(outcome, WriteOutcome::kWriteFailed);
    EXPECT_EQ(ReadFileBytes(target), kEarlier);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a.tvr"});
  }
  {
    FileSizeLimit cap(size);
    ASSERT_EQ(WriteAnalysisFile(target, KnownRecord()), WriteOutcome::kWritten);
  }
  EXPECT_EQ(ReadAnalysisFile(target), KnownRecord());
}

TEST(SaveFailure, AFailedFirstSaveLeavesNoFile) {
  TempFolder folder;
  {
    FileSizeLimit cap(10);
    ASSERT_TRUE(cap.Active());
    EXPECT_EQ(WriteAnalysisFile(folder / "a.tvr", KnownRecord()), WriteOutcome::kWriteFailed);
  }
  EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

TEST(SaveFailure, WhereNoFileCanBeCreatedNothingChanges) {
  TempFolder folder;
  fs::create_directory(folder / "folder.tvr");
  ASSERT_EQ(::mkfifo((folder / "fifo.tvr").c_str(), 0600), 0);
  WriteFileBytes(folder / "a.tvr", kEarlier);
  const std::vector<std::string> before = FolderEntries(folder.Path());
  const fs::path targets[] = {folder / "no-such-folder" / "a.tvr", folder / "folder.tvr",
                              folder / "fifo.tvr", folder / "a.tvr" / "b.tvr", ""};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    EXPECT_EQ(WriteAnalysisFile(target, KnownRecord()), WriteOutcome::kCannotCreate);
    EXPECT_EQ(FolderEntries(folder.Path()), before);
    EXPECT_EQ(ReadFileBytes(folder / "a.tvr"), kEarlier);
  }
  EXPECT_TRUE(fs::is_empty(folder / "folder.tvr"));
}

TEST(SaveFailure, AWriteProtectedFileIsNotReplaced) {
  TempFolder folder;
  const fs::path target = folder / "a.tvr";
  WriteFileBytes(target, kEarlier);
  testing::WriteProtection protection(target);
  if (!protection.Reason().empty()) {
    GTEST_SKIP() << protection.Reason();
  }
  EXPECT_EQ(WriteAnalysisFile(target, KnownRecord()), WriteOutcome::kCannotCreate);
  EXPECT_EQ(ReadFileBytes(target), kEarlier);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a.tvr"});
}

// The folder takes no new file, but its existing file may be written: that one is
// written in place, and nothing new appears beside it.
TEST(SaveFailure, AWriteProtectedFolderTakesNoNewFile) {
  TempFolder folder;
  const fs::path inner = folder / "inner";
  fs::create_directory(inner);
  WriteFileBytes(inner / "a.tvr", kEarlier);
  testing::WriteProtection protection(inner);
  if (!protection.Reason().empty()) {
    GTEST_SKIP() << protection.Reason();
  }
  EXPECT_EQ(WriteAnalysisFile(inner / "new.tvr", KnownRecord()), WriteOutcome::kCannotCreate);
  EXPECT_EQ(WriteAnalysisFile(inner / "a.tvr", KnownRecord()), WriteOutcome::kWritten);
  EXPECT_EQ(ReadAnalysisFile(inner / "a.tvr"), KnownRecord());
  EXPECT_EQ(FolderEntries(inner), std::vector<std::string>{"a.tvr"});
}

}  // namespace
}  // namespace tessivar::file
