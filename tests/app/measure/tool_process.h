// tessivar-measure run as a real child process with arguments given as bytes (QProcess
// would pass them through Qt's UTF-8 conversion), its output read as it comes, and
// signals sent to it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tessivar::measure::testing {

// The room of the tool's standard output, the least a pipe can have: a tool whose
// output is not being read stops within this many bytes of it, so a run whose rows
// take more cannot end before the test reads on.
inline constexpr int kOutputPipeBytes = 4096;

class ToolProcess {
 public:
  // Starts the tool with `arguments` in `folder` (empty: this one). `inChild` runs in
  // the child before the program starts (to drop privileges or set limits); a false
  // answer ends the child with status 125. `program` is the executable to run (empty:
  // the tool as built).
  ToolProcess(const std::vector<std::string>& arguments, const std::string& folder = {},
              const std::function<bool()>& inChild = {}, const std::string& program = {});
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // Reads standard output until it holds `text` or `timeout` passes; true if it does.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout);
  // Closes this end of standard output: the tool's next write meets a closed pipe.
  void CloseOutput();
  void Signal(int signal) const;
  // Waits for the end (killing the tool after `timeout`) and reads what is left.
  // The wait status, or -1 when the tool had to be killed.
  int Wait(std::chrono::milliseconds timeout);

  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

 private:
  void ReadAvailable(int timeoutMs);

  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
};

// The tool's CSV output as records of fields (RFC 4180: commas and CRLF outside quotes
// split, "" inside quotes is one quote); a last record without its CRLF is left out.
std::vector<std::vector<std::string>> Rows(const std::string& csv);

}  // namespace tessivar::measure::testing
