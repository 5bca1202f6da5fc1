// Another user for the tests that need one: a child process that gives up root to
// become a user no account of the machine has, so that permission bits bind it, and a
// copy of a program that such a user can reach.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tessivar::testing {

// Makes this process `user`, with group `user` and no supplementary groups; false when
// it may not (only root may).
bool BecomeUser(uid_t user);

// Makes this process a user that no other process is, so that a per-user limit set
// afterwards (RLIMIT_NPROC) counts this process alone: root becomes `user`; any other
// user enters a user namespace of its own, where the kernel counts its processes
// apart. False when that is not allowed. Safe between fork and exec.
bool BecomeUserAlone(uid_t user);

// Why BecomeUserAlone cannot work here (a container that denies user namespaces, say),
// for a skip message; empty when it can.
std::string WhyNoUserAlone();

// Runs `body` in a child process and gives back what it returns (0 to 125), or -1 when
// the child ended otherwise. When this process is root, the child first becomes `user`;
// otherwise it keeps this process's user.
int RunInChild(uid_t user, const std::function<int()>& body);

// Copies `program` into `folder` and opens both to every user, so that a child that
// became another user can run it wherever the build lives (a checkout under /root is
// closed to others). The copy's path; empty, with `why` said, when the copy fails or a
// folder above `folder` is closed to others.
std::filesystem::path ReachableCopy(const std::filesystem::path& program,
                                    const std::filesystem::path& folder, std::string& why);

}  // namespace tessivar::testing
