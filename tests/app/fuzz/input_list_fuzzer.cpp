// Any bytes as an --inputs-from list: cut whole or in pieces of 7 bytes, the same names
// come out, or the same refusal (a refused list is dropped whole, so the names cut before
// the refusal may differ); no name is empty, longer than PATH_MAX allows or holds its
// separator.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/measure/name_splitter.h"

namespace {

using tessivar::measure::kMaxNameBytes;
using tessivar::measure::ListFault;
using tessivar::measure::NameSplitter;

struct Cut {
  std::vector<std::string> names;
  ListFault fault = ListFault::kNone;
  bool operator==(const Cut& other) const {
    return fault == other.fault && (fault != ListFault::kNone || names == other.names);
  }
};

Cut CutInto(std::string_view bytes, std::size_t piece) {
  Cut cut;
  NameSplitter splitter([&](std::string_view name) { cut.names.emplace_back(name); });
  bool taken = true;
  for (std::size_t at = 0; taken && at < bytes.size(); at += piece) {
    taken = splitter.Feed(bytes.substr(at, piece));
  }
  if (taken) splitter.Finish();
  cut.fault = splitter.Fault();
  return cut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Cut whole = CutInto(bytes, size == 0 ? 1 : size);
  if (!(CutInto(bytes, 7) == whole)) __builtin_trap();
  const char separator = bytes.find('\0') == std::string_view::npos ? '\n' : '\0';
  for (const std::string& name : whole.names) {
    if (name.empty() || name.size() > kMaxNameBytes ||
        name.find(separator) != std::string::npos || name.find('\0') != std::string::npos) {
      __builtin_trap();
    }
  }
  return 0;
}
