// Another user for the tests that need one: a child process that gives up root to
// become a user no account of the machine has, so that permission bits bind it.
#pragma once

#include <sys/types.h>

#include <functional>

namespace tessivar::testing {

// Makes this process `user`, with group `user` and no supplementary groups; false when
// it may not (only root may).
bool BecomeUser(uid_t user);

// Runs `body` in a child process and gives back what it returns (0 to 125), or -1 when
// the child ended otherwise. When this process is root, the child first becomes `user`;
// otherwise it keeps this process's user.
int RunInChild(uid_t user, const std::function<int()>& body);

}  // namespace tessivar::testing
