// The one-line progress display on standard error, shown only when standard error is a
// terminal and there is more than one input.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdio>

namespace tessivar::measure {

class ProgressDisplay {
 public:
  ProgressDisplay(std::FILE* stream, std::size_t inputs);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  bool Enabled() const { return enabled_; }
  // Redraws the line: "[done/total] name", the name made safe for the terminal.
  void Update(std::size_t done, std::size_t total, const QString& name);

 private:
  std::FILE* stream_;
  bool enabled_;
};

}  // namespace tessivar::measure
