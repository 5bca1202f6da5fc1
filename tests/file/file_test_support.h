// Scratch folders, raw file bytes and fixtures for the analysis file tests.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "file/analysis_record.h"

namespace tessivar::file::testing {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// tests/fixtures/analysis/<name>.
std::filesystem::path FixturePath(std::string_view name);
// The bytes a hex fixture spells out: pairs of hex digits, blanks and lines starting
// with '#' ignored.
std::string HexFixtureBytes(std::string_view name);
// The record that tests/fixtures/analysis/known_record.hex holds, written out here
// from its comments.
AnalysisRecord KnownRecord();

// Sets the immutable attribute while alive, which stops writes even by root. Active()
// is false where the file system or the missing privilege does not allow it.
class ImmutableGuard {
 public:
  explicit ImmutableGuard(std::filesystem::path path);
  ImmutableGuard(const ImmutableGuard&) = delete;
  ImmutableGuard& operator=(const ImmutableGuard&) = delete;
  ~ImmutableGuard();

  bool Active() const { return active_; }

 private:
  std::filesystem::path path_;
  bool active_ = false;
};

// Makes `path` unwritable for this process: permission bits for an ordinary user, the
// immutable attribute for root (whom permission bits do not stop). Empty `reason`
// when that worked; otherwise why not, for a skip message.
class WriteProtection {
 public:
  explicit WriteProtection(const std::filesystem::path& path);
  ~WriteProtection();
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;

  const std::string& Reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_{};
  bool byPermissions_ = false;
  std::unique_ptr<ImmutableGuard> immutable_;
  std::string reason_;
};

// A user id no account of the machine has: files given to it belong to "another user".
inline constexpr uid_t kOtherUser = 64977;

// Runs `body` in a child process and gives back what it returns (0 to 125), or -1 when
// the child ended otherwise. When this process is root, the child first becomes
// kOtherUser (group kOtherUser, no supplementary groups), so permission bits bind it;
// otherwise it keeps this process's user.
int RunUnprivileged(const std::function<int()>& body);

// Gives `path` (a link itself, not what it points to) to kOtherUser. False when this
// process may not (only root may).
bool GiveToOtherUser(const std::filesystem::path& path);

}  // namespace tessivar::file::testing
