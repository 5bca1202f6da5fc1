// A console reporter that also remembers every run's time, so the benchmark can print
// each operation as a ratio to the baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace tessivar::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Real time per iteration in seconds, by benchmark name ("Family/arg").
  const std::map<std::string, double>& Times() const { return times_; }
  // Mean of a user counter, by benchmark name and counter name.
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  std::map<std::string, double> times_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace tessivar::bench
