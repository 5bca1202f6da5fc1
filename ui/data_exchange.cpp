// Push and pull: the main window's bound members and their controls, visited in the
// bound order. The picture area is bound as a control, not a value, so it has no entry.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/control_ids.h"
#include "ui/main_dialog.h"

namespace tessivar::ui {
namespace {

template <typename Visitor>
void VisitBindings(MainDialog& dialog, Visitor& visitor) {
  visitor.Number(kBackgroundWordEcho, dialog.backgroundWordEcho);
  visitor.Number(kChalkWordEcho, dialog.chalkWordEcho);
  visitor.Text(kResultField, dialog.resultText);
  visitor.Number(kBackgroundLoEcho, dialog.backgroundEcho.lo);
  visitor.Number(kBackgroundMidEcho, dialog.backgroundEcho.mid);
  visitor.Number(kBackgroundHiEcho, dialog.backgroundEcho.hi);
  visitor.Number(kChalkLoEcho, dialog.chalkEcho.lo);
  visitor.Number(kChalkMidEcho, dialog.chalkEcho.mid);
  visitor.Number(kChalkHiEcho, dialog.chalkEcho.hi);
  visitor.Text(kStatusLine, dialog.statusText);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// An unsigned decimal, blanks around it allowed; nothing else.
bool ParseUnsigned(std::string_view text, std::uint32_t& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  std::uint32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

struct Pusher {
  platform::PlatformServices& platform;
  void Number(ControlId id, std::uint32_t value) { platform.SetText(id, std::to_string(value)); }
  void Text(ControlId id, const std::string& value) { platform.SetText(id, value); }
};

// Stops at the first field that does not parse, as the platform's data exchange does.
struct Puller {
  platform::PlatformServices& platform;
  bool ok = true;
  void Number(ControlId id, std::uint32_t& value) {
    if (ok) ok = ParseUnsigned(platform.GetText(id), value);
  }
  void Text(ControlId id, std::string& value) {
    if (ok) value = platform.GetText(id);
  }
};

}  // namespace

void MainDialog::Push() {
  Pusher pusher{platform_};
  VisitBindings(*this, pusher);
}

PullOutcome MainDialog::Pull() {
  Puller puller{platform_};
  VisitBindings(*this, puller);
  return puller.ok ? PullOutcome::kPulled : PullOutcome::kInvalidField;
}

}  // namespace tessivar::ui
