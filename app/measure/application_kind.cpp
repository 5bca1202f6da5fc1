#include "app/measure/application_kind.h"

#include <string_view>

namespace tessivar::measure {

bool NeedsGuiApplication(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // --annotate, --report and --report-summary, with their values after "=" or not.
    if (argument.starts_with("--annotate") || argument.starts_with("--report")) return true;
  }
  return false;
}

}  // namespace tessivar::measure
