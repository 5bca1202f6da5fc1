// Feeds arbitrary bytes to the sample details reader. Every file it accepts holds
// details that pass the detail rules and read back the same once written again; what it
// refuses it refuses with a reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "file/sample_details.h"
#include "tests/support/fuzz_input.h"

using tessivar::file::ParsedSampleDetails;
using tessivar::testing::FuzzCheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedSampleDetails parsed = tessivar::file::ParseSampleDetails(text);
  FuzzCheck(parsed.details.has_value() == parsed.error.empty(), "a refusal without a reason");
  if (!parsed.details) return 0;
  for (const auto& field : tessivar::file::kSampleDetailFields) {
    FuzzCheck(tessivar::file::SampleDetailProblem((*parsed.details).*field.member).empty(),
              "an accepted detail breaks the detail rules");
  }
  const ParsedSampleDetails again =
      tessivar::file::ParseSampleDetails(tessivar::file::SampleDetailsJson(*parsed.details));
  FuzzCheck(again.details == parsed.details, "written details read back differently");
  return 0;
}
