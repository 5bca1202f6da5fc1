// Files that ReadAnalysisFile refuses as CannotOpen, and the damage it tolerates.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include "file/analysis_file.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;
using testing::HexFixtureBytes;
using testing::KnownRecord;
using testing::TempFolder;
using testing::WriteFileBytes;

std::string Word(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) {
    bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
  }
  return bytes;
}

// A file with the given declared lengths followed by `present` bytes of each string.
std::string Declaring(std::uint32_t pathLength, std::size_t pathPresent, std::uint32_t lineLength,
                      std::size_t linePresent) {
  return Word(0) + Word(0x00FFFFFFu) + Word(pathLength) + std::string(pathPresent, 'p') +
         Word(lineLength) + std::string(linePresent, 'r');
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

TEST(ReadAnalysisFile, DamagedFilesAreRefused) {
  const DamagedCase cases[] = {
      {"empty file", ""},
      {"path length 512, bytes present", Declaring(512, 512, 0, 0)},
      {"result line length 512, bytes present", Declaring(0, 0, 512, 512)},
      {"path length 0xFFFFFFFF", Declaring(0xFFFFFFFFu, 0, 0, 0)},
      {"result line length 0xFFFFFFFF", Declaring(3, 3, 0xFFFFFFFFu, 8)},
      {"path length 0x80000000", Declaring(0x80000000u, 600, 0, 0)},
      {"path length one past the end", Declaring(5, 4, 0, 0).substr(0, 16)},
      {"result line one byte short", Declaring(3, 3, 10, 9)},
      {"no result line length", Declaring(3, 3, 0, 0).substr(0, 15)},
  };
  TempFolder folder;
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(folder / "d.tvr", c.bytes);
    EXPECT_EQ(ReadAnalysisFile(folder / "d.tvr"), kCannotOpen);
  }
}

TEST(ReadAnalysisFile, AFileCutAtAnyOffsetIsRefused) {
  const std::string records[] = {HexFixtureBytes("known_record.hex"),
                                 Declaring(511, 511, 511, 511)};
  TempFolder folder;
  for (const std::string& whole : records) {
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      SCOPED_TRACE(::testing::Message() << "first " << cut << " of " << whole.size() << " bytes");
      WriteFileBytes(folder / "cut.tvr", whole.substr(0, cut));
      EXPECT_EQ(ReadAnalysisFile(folder / "cut.tvr"), kCannotOpen);
    }
    WriteFileBytes(folder / "cut.tvr", whole);
    EXPECT_NE(ReadAnalysisFile(folder / "cut.tvr"), kCannotOpen);
  }
}

// The file ends after the result line; whatever follows is not looked at.
TEST(ReadAnalysisFile, BytesAfterTheResultLineAreIgnored) {
  TempFolder folder;
  WriteFileBytes(folder / "t.tvr", HexFixtureBytes("known_record.hex") + std::string(5000, '\xff'));
  EXPECT_EQ(ReadAnalysisFile(folder / "t.tvr"), KnownRecord());
}

TEST(ReadAnalysisFile, WhatIsNoRegularFileIsRefused) {
  TempFolder folder;
  WriteFileBytes(folder / "known.tvr", HexFixtureBytes("known_record.hex"));
  fs::create_directory(folder / "folder.tvr");
  ASSERT_EQ(::mkfifo((folder / "fifo.tvr").c_str(), 0600), 0);
  // /dev/zero reads as any number of zero bytes, which would decode as an empty record.
  fs::create_symlink("/dev/zero", folder / "zero.tvr");
  const fs::path paths[] = {folder / "missing.tvr",
                            folder / "folder.tvr",
                            folder / "no-such-folder" / "a.tvr",
                            folder / "known.tvr" / "a.tvr",
                            folder / "fifo.tvr",
                            "/dev/zero",
                            folder / "zero.tvr",
                            "/dev/null",
                            ""};
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path.string());
    EXPECT_EQ(ReadAnalysisFile(path), kCannotOpen);
  }
  EXPECT_EQ(ReadAnalysisFile(folder / "known.tvr"), KnownRecord());
}

// A writer opening a FIFO waits until a reader opens it, so the writer still waiting
// after the read shows that the FIFO was never opened (an open would have released it,
// and a reader without the check would have waited for its data).
TEST(ReadAnalysisFile, AFifoIsRefusedWithoutBeingOpened) {
  TempFolder folder;
  const fs::path fifo = folder / "fifo.tvr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    ::_exit(fd >= 0 ? 0 : 1);
  }
  EXPECT_EQ(ReadAnalysisFile(fifo), kCannotOpen);
  ::usleep(200'000);
  int status = 0;
  EXPECT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "the writer was let through";
  ::kill(writer, SIGKILL);
  ::waitpid(writer, &status, 0);
}

// Opened for reading only, so a file that cannot be written (read-only, immutable or on
// a read-only medium) still opens.
TEST(ReadAnalysisFile, AFileThatCannotBeWrittenOpens) {
  TempFolder folder;
  const fs::path path = folder / "locked.tvr";
  WriteFileBytes(path, HexFixtureBytes("known_record.hex"));
  ::chmod(path.c_str(), 0444);
  testing::WriteProtection protection(path);
  if (!protection.Reason().empty()) {
    GTEST_SKIP() << protection.Reason();
  }
  ASSERT_LT(::open(path.c_str(), O_RDWR | O_CLOEXEC), 0) << "the file is still writable";
  EXPECT_EQ(ReadAnalysisFile(path), KnownRecord());
}

}  // namespace
}  // namespace tessivar::file
