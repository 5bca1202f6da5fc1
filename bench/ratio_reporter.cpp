/*
 * Prints runs as usual, then keeps their times and counters by benchmark name for lookup after the
 * run.
 */
#include "bench/ratio_reporter.h"

namespace tessivar::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates and failed runs leave no entry here.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const std::string name = run.benchmark_name();
    // Adjusted time is in the run's own unit: 250 ms / 1000 gives 0.25 s.
    times_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    for (const auto& [key, counter] : run.counters) counters_[name][key] = counter.value;
  }
}

double RatioReporter::Counter(const std::string& name, const std::string& counter) const {
  const auto found = counters_.find(name);
  // An unknown name reads as 0, like a stored zero.
  if (found == counters_.end()) return 0;
  const auto value = found->second.find(counter);
  return value == found->second.end() ? 0 : value->second;
}

}  // namespace tessivar::bench
