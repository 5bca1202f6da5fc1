#include "app/measure/name_splitter.h"

namespace tessivar::measure {

bool NameSplitter::Feed(std::string_view bytes) {
  if (fault_ != ListFault::kNone) return false;
  if (mode_ != Mode::kUndecided) return Split(bytes);
  if (bytes.find('\0') != std::string_view::npos) {
    mode_ = Mode::kNul;
  } else {
    pending_.append(bytes);
    // So many bytes before any NUL would make a first name too long to be NUL-separated:
    // the list is one of lines, or refused when a NUL still comes (Split sees to that).
    if (pending_.size() <= kMaxNameBytes) return true;
    mode_ = Mode::kLines;
    bytes = {};
  }
  const std::string held = std::move(pending_);
  pending_.clear();
  return Split(held) && Split(bytes);
}

bool NameSplitter::Finish() {
  if (fault_ != ListFault::kNone) return false;
  if (mode_ == Mode::kUndecided) {
    mode_ = Mode::kLines;
    const std::string held = std::move(pending_);
    pending_.clear();
    if (!Split(held)) return false;
  }
  // A last line without its line end, or a last name without its NUL, is a name too.
  return pending_.empty() || EndName();
}

bool NameSplitter::Split(std::string_view bytes) {
  const char separator = mode_ == Mode::kNul ? '\0' : '\n';
  // A line may end in CR as well as LF; the CR is not the name's.
  const std::size_t room = kMaxNameBytes + (mode_ == Mode::kLines ? 1 : 0);
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(separator);
    const std::string_view piece = bytes.substr(0, end);
    if (mode_ == Mode::kLines && piece.find('\0') != std::string_view::npos) {
      return Fail(ListFault::kNameTooLong);
    }
    if (pending_.size() + piece.size() > room) return Fail(ListFault::kNameTooLong);
    pending_.append(piece);
    if (end == std::string_view::npos) return true;
    if (!EndName()) return false;
    bytes.remove_prefix(end + 1);
  }
  return true;
}

bool NameSplitter::EndName() {
  if (mode_ == Mode::kLines && !pending_.empty() && pending_.back() == '\r') pending_.pop_back();
  if (pending_.size() > kMaxNameBytes) return Fail(ListFault::kNameTooLong);
  if (pending_.empty()) return mode_ == Mode::kLines || Fail(ListFault::kEmptyName);
  onName_(pending_);
  pending_.clear();
  return true;
}

bool NameSplitter::Fail(ListFault fault) {
  fault_ = fault;
  return false;
}

}  // namespace tessivar::measure
