/*
 * Runs work under another user id, or in a user namespace of its own, by changing the calling
 * process or a forked child. A process cannot take such a change back, so RunInChild forks first
 * and passes the body's result home as an exit status. WhyNoUserAlone tries the namespace in such
 * a child for the same reason.
 */
#include "tests/support/other_user.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace tessivar::testing {

namespace fs = std::filesystem;

namespace {

// Writes `text` to a file of /proc with plain system calls (no allocation after fork).
bool WriteProcFile(const char* path, const char* text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const auto length = static_cast<ssize_t>(std::strlen(text));
  // A short write counts as a failure, since the kernel takes an id map in a single write.
  const bool written = ::write(fd, text, static_cast<std::size_t>(length)) == length;
  return ::close(fd) == 0 && written;
}

// This user and group mapped to themselves, so the program still sees its own ids.
bool EnterOwnUserNamespace() {
  // Both ids are read before unshare: in the new namespace they show as the overflow id until the
  // maps are written.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER) != 0) {
    return false;
  }
  char map[64];
  // Id inside, id outside, how many: user 1000 writes "1000 1000 1".
  std::snprintf(map, sizeof map, "%u %u 1\n", uid, uid);
  // Without root's rights the kernel refuses gid_map until setgroups is denied, so this order
  // matters.
  if (!WriteProcFile("/proc/self/uid_map", map) ||
      !WriteProcFile("/proc/self/setgroups", "deny\n")) {
    return false;
  }
  std::snprintf(map, sizeof map, "%u %u 1\n", gid, gid);
  return WriteProcFile("/proc/self/gid_map", map);
}

}  // namespace

bool BecomeUser(uid_t user) {
  // setuid comes last because it gives up the right to make the other two calls.
  return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

bool BecomeUserAlone(uid_t user) {
  // Root's processes are never limited, in any namespace: root must become another user.
  return ::geteuid() == 0 ? BecomeUser(user) : EnterOwnUserNamespace();
}

std::string WhyNoUserAlone() {
  if (::geteuid() == 0) {
    return {};
  }
  const int entered = RunInChild(::getuid(), [] { return EnterOwnUserNamespace() ? 0 : 1; });
  if (entered == 0) {
    return {};
  }
  return "an ordinary user needs a user namespace of its own to be limited alone, and this "
         "system or container does not allow one (unshare(CLONE_NEWUSER) refused)";
}

int RunInChild(uid_t user, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    // 126 lies above the 125 the parent accepts, so a failed change of user comes back as -1.
    // _exit skips the exit handlers and stream buffers inherited from the parent.
    if (::geteuid() == 0 && !BecomeUser(user)) {
      ::_exit(126);
    }
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 125) {
    return -1;
  }
  return WEXITSTATUS(status);
}

fs::path ReachableCopy(const fs::path& program, const fs::path& folder, std::string& why) {
  const fs::path absolute = fs::absolute(folder);
  for (fs::path above = absolute.parent_path(); !above.empty(); above = above.parent_path()) {
    // Passing through a folder needs its execute bit, so one closed folder anywhere above is
    // enough to refuse.
    struct stat info {};
    if (::stat(above.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) {
      why = above.string() + " is closed to other users; set TMPDIR to a folder they may enter";
      return {};
    }
    // The root's parent path is the root itself, so without this the loop would not end.
    if (above == above.root_path()) {
      break;
    }
  }
  const fs::path copy = absolute / program.filename();
  std::error_code error;
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error);
  if (!error) {
    fs::permissions(absolute, fs::perms(0755), error);
  }
  if (!error) {
    fs::permissions(copy, fs::perms(0755), error);
  }
  if (error) {
    why = "cannot copy " + program.string() + " to " + absolute.string() + ": " + error.message();
    return {};
  }
  return copy;
}

}  // namespace tessivar::testing
