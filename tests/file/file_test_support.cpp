/*
 * Puts files on disk into the states the tests need, turns hex fixtures into bytes and runs code
 * with another user's rights. Reading and writing helpers throw on failure, while an immutable
 * attribute that cannot be set is reported through Active() and Reason(). A protection must end
 * before the TempFolder around its file does, because an immutable file cannot be removed.
 */
#include "file_test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace tessivar::file::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tessivar-file-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so path_ is taken from the pattern only
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a scratch folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

fs::path FixturePath(std::string_view name) {
  return fs::path(TESSIVAR_ANALYSIS_FIXTURES) / name;
}

std::string HexFixtureBytes(std::string_view name) {
  std::ifstream in(FixturePath(name));
  if (!in) {
    throw std::runtime_error("missing fixture " + std::string(name));
  }
  std::string bytes;
  std::string line;
  while (std::getline(in, line)) {
    // '#' marks a comment only as the first character of a line; as a word further along it makes
    // stoi throw.
    if (line.starts_with('#')) {
      continue;
    }
    std::istringstream words(line);
    std::string pair;
    while (words >> pair) {
      // "d7" parses as 215 and is stored as the byte 0xD7.
      bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
  }
  return bytes;
}

AnalysisRecord KnownRecord() {
  // The path literal is split before "1.bmp" because a hex escape takes every hex digit that
  // follows, so the 1 would join \xbe.
  return AnalysisRecord{
      0x00203040u, 0x00C0D0E0u,
      // "/data/rice/样本1.bmp" in GB18030.
      "/data/rice/\xd1\xf9\xb1\xbe"
      "1.bmp",
      // "米粒共： 3 单位,垩白共： 1 单位,垩白度为： 33.333%！" in GBK.
      "\xc3\xd7\xc1\xa3\xb9\xb2\xa3\xba 3 \xb5\xa5\xce\xbb,\xdb\xd1\xb0\xd7\xb9\xb2\xa3\xba 1 "
      "\xb5\xa5\xce\xbb,\xdb\xd1\xb0\xd7\xb6\xc8\xce\xaa\xa3\xba 33.333%\xa3\xa1"};
}

namespace {

bool ChangeImmutable(const fs::path& path, bool on) {
  // O_NONBLOCK keeps the open from waiting on a FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  int flags = 0;
  // The present flags are read first because setting replaces the whole set; only the immutable
  // bit changes.
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

}  // namespace

ImmutableGuard::ImmutableGuard(fs::path path) : path_(std::move(path)) {
  active_ = ChangeImmutable(path_, true);
}

ImmutableGuard::~ImmutableGuard() {
  if (active_) {
    ChangeImmutable(path_, false);
  }
}

WriteProtection::WriteProtection(const fs::path& path) : path_(path) {
  if (::geteuid() != 0) {
    // Kept for the destructor: a mode of 0644 becomes 0444 here and 0644 again at the end.
    before_ = fs::status(path).permissions();
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    byPermissions_ = true;
    return;
  }
  immutable_ = std::make_unique<ImmutableGuard>(path);
  if (!immutable_->Active()) {
    reason_ =
        "running as root, where permission bits do not stop a write, and this file system "
        "or container does not allow the immutable attribute (CAP_LINUX_IMMUTABLE)";
  }
}

// Restores only permission bits; the immutable attribute is cleared when immutable_ is destroyed,
// after this body.
WriteProtection::~WriteProtection() {
  if (byPermissions_) {
    std::error_code ignored;
    fs::permissions(path_, before_, ignored);
  }
}

int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    // The groups change before the user, since setuid gives up the root rights the other two calls
    // need. _exit leaves without running the parent's exit handlers or flushing its copied stdio
    // buffers.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) {
      ::_exit(126);
    }
    ::_exit(body());
  }
  int status = 0;
  // The child's own 126 lies above the range left to the body, so a failed change of user also
  // gives -1.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 125) {
    return -1;
  }
  return WEXITSTATUS(status);
}

bool GiveToOtherUser(const fs::path& path) {
  return ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
}

}  // namespace tessivar::file::testing
