/*
 * Runs a program as a child process with its standard output and standard error on two pipes, and
 * gathers what it writes in two strings. The constructor forks and starts the child; ReadAvailable
 * moves bytes from the pipes to the strings, and WaitForOutput and Wait call it in a loop, so a
 * child blocked on a full pipe goes on only during those calls. A descriptor of -1 stands for a
 * closed pipe and a pid of -1 for a child already reaped, which the destructor relies on. Rows is
 * separate and splits CSV text.
 */
#include "tests/app/measure/tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tessivar::measure::testing {

ToolProcess::ToolProcess(const std::vector<std::string>& arguments, const std::string& folder,
                         const std::function<bool()>& inChild, const std::string& program) {
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 ||
      ::fcntl(out[0], F_SETPIPE_SZ, kOutputPipeBytes) < 0) {
    throw std::runtime_error("no pipe for the tool");
  }
  std::vector<std::string> argv{program.empty() ? std::string(TESSIVAR_MEASURE_EXE) : program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // The pointers lead into the strings of argv, so argv must not change from here on.
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the tool");
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    // The test program may have left signals blocked or ignored; the tool starts clean.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // An ignored signal stays ignored across exec; the tool would then get EPIPE after CloseOutput
    // instead of being ended by SIGPIPE.
    std::signal(SIGPIPE, SIG_DFL);
    if ((!folder.empty() && ::chdir(folder.c_str()) != 0) || (inChild && !inChild())) {
      ::_exit(125);
    }
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // With the write ends closed on this side, read can return 0 once the child's copies are gone;
  // otherwise the last loop of Wait would not end.
  outFd_ = out[0];
  errFd_ = err[0];
}

ToolProcess::~ToolProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (outFd_ >= 0) ::close(outFd_);
  if (errFd_ >= 0) ::close(errFd_);
}

void ToolProcess::ReadAvailable(int timeoutMs) {
  // poll passes over a negative descriptor, so a pipe already closed needs no case of its own.
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (::poll(fds, 2, timeoutMs) <= 0) return;
  std::string* sinks[2] = {&out_, &err_};
  int* ends[2] = {&outFd_, &errFd_};
  for (int i = 0; i < 2; ++i) {
    if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
    if (n > 0) {
      sinks[i]->append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      ::close(*ends[i]);
      *ends[i] = -1;
    }
  }
}

bool ToolProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (out_.find(text) == std::string::npos) {
    if (outFd_ < 0 || std::chrono::steady_clock::now() > deadline) return false;
    ReadAvailable(20);
  }
  return true;
}

void ToolProcess::CloseOutput() {
  if (outFd_ >= 0) ::close(outFd_);
  outFd_ = -1;
}

void ToolProcess::Signal(int signal) const {
  ::kill(pid_, signal);
}

int ToolProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
      return -1;
    }
    // Reading here keeps a child with a full pipe from blocking for good before its exit.
    ReadAvailable(20);
  }
  pid_ = -1;
  while (outFd_ >= 0 || errFd_ >= 0) ReadAvailable(100);
  return status;
}

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    // Only inside quotes is "" one quote: a,"b ""c"", d" gives the fields a and b "c", d, while an
    // empty field "" opens and closes.
    if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      fields.emplace_back();
    } else if (!quoted && c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      rows.push_back(fields);
      fields.assign(1, std::string());
      ++i;
    } else {
      fields.back() += c;
    }
  }
  return rows;
}

}  // namespace tessivar::measure::testing
