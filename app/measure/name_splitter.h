// The names of an input list, cut from its bytes as they arrive: one a line (LF or CRLF,
// empty lines skipped), or, when the list holds any NUL byte, NUL-separated, as
// `find -print0` writes them (names may then hold newlines). No name may be longer than
// the system takes (PATH_MAX, its terminator included), so a list without separators
// (a device read by mistake, a file that is no list) ends with a reason instead of
// filling the memory.
#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tessivar::measure {

inline constexpr std::size_t kMaxNameBytes = PATH_MAX - 1;

enum class ListFault {
  kNone,
  kNameTooLong,  // a name of more than kMaxNameBytes
  kEmptyName,    // two NUL bytes in a row: no list of names has them, /dev/zero has
};

class NameSplitter {
 public:
  // `onName` gets each name's bytes, in list order.
  explicit NameSplitter(std::function<void(std::string_view)> onName)
      : onName_(std::move(onName)) {}

  // Takes the next bytes of the list; false (and Fault() set) once the list is refused.
  bool Feed(std::string_view bytes);
  // Ends the list: the last name needs no separator after it.
  bool Finish();

  ListFault Fault() const { return fault_; }

 private:
  enum class Mode { kUndecided, kLines, kNul };

  bool Split(std::string_view bytes);
  bool EndName();
  bool Fail(ListFault fault);

  std::function<void(std::string_view)> onName_;
  Mode mode_ = Mode::kUndecided;
  // Undecided, the bytes so far; then the name being read.
  std::string pending_;
  ListFault fault_ = ListFault::kNone;
};

}  // namespace tessivar::measure
