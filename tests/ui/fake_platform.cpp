/*
 * Plays the window for the dialog's tests. Calls that a test may look for append a line to the
 * log, and then store their arguments in public members or take the next answer from a queue. A
 * test fills the queues before it issues a command and reads the log and the members afterwards.
 * An empty queue has a fixed answer, so no question waits for a user. The wording of the log lines
 * matters, because tests compare whole lines or select them by prefix.
 */
#include "tests/ui/fake_platform.h"

#include <utility>

namespace tessivar::ui::testing {
namespace {

// The switch has no default, so a compiler can warn when an enumerator is left out; a value
// outside the enumeration gives "?".
std::string CursorName(platform::CursorShape shape) {
  switch (shape) {
    case platform::CursorShape::kArrow:
      return "arrow";
    case platform::CursorShape::kWait:
      return "wait";
    case platform::CursorShape::kBackgroundPick:
      return "pick131";
    case platform::CursorShape::kChalkPick:
      return "pick132";
  }
  return "?";
}

}  // namespace

void FakePlatform::ShowMessage(std::string_view text, std::optional<std::string_view> caption) {
  log.push_back("Message " + std::string(text) + " | " +
                (caption ? std::string(*caption) : std::string("<none>")));
}

bool FakePlatform::AskYesNo(std::string_view text) {
  log.push_back("Ask " + std::string(text));
  // Needed before front(), which is undefined on an empty deque.
  if (yesNoAnswers.empty()) return false;
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

platform::SaveAnswer FakePlatform::AskSave(std::string_view text) {
  log.push_back("AskSave " + std::string(text));
  // Cancel is the answer that leaves the window open, so a test that forgets to script one does
  // not end the dialog.
  if (saveAnswers.empty()) return platform::SaveAnswer::kCancel;
  const platform::SaveAnswer answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<platform::FileChoice> FakePlatform::ShowFileDialog(
    const platform::FileDialogRequest& request) {
  log.push_back("FileDialog " + request.initialName);
  requests.push_back(request);
  // An empty queue and a queued nullopt look the same to the caller: both are a cancelled dialog.
  if (fileAnswers.empty()) return std::nullopt;
  // Moved out before pop_front destroys the element.
  auto answer = std::move(fileAnswers.front());
  fileAnswers.pop_front();
  return answer;
}

// The path is looked up exactly as given, with no normalising, so "a/./b.bmp" does not find
// "a/b.bmp". The entry stays in the map and can be loaded again. Of the spare buffer only the size
// is kept.
platform::PictureLoadResult FakePlatform::LoadPicture(const std::string& path,
                                                      std::vector<core::ColorWord> spare) {
  log.push_back("LoadPicture " + path);
  spareSizes.push_back(spare.size());
  const auto it = pictures.find(path);
  if (it == pictures.end()) return {std::nullopt, "cannot load", std::nullopt};
  const auto dpi = pictureDotsPerInch.find(path);
  return {it->second, "",
          dpi == pictureDotsPerInch.end() ? std::nullopt : std::optional(dpi->second)};
}

void FakePlatform::ShowCanvas(const core::PictureCanvas& canvas) {
  log.push_back("ShowCanvas " + std::to_string(canvas.Width()) + "x" +
                std::to_string(canvas.Height()));
  // Only the address is kept, and ClickablePixelsAtZoom reads through it later, so the canvas must
  // still exist then.
  shownCanvas = &canvas;
}

void FakePlatform::CanvasChanged() {
  log.push_back("CanvasChanged");
}

void FakePlatform::MarksWillChange(const core::MarkList& marks) {
  log.push_back("MarksWillChange " + std::to_string(marks.Size()));
}

void FakePlatform::MarksChanged(const core::MarkList& marks) {
  log.push_back("MarksChanged " + std::to_string(marks.Size()));
}

void FakePlatform::SetText(platform::ControlId id, std::string_view text) {
  log.push_back("SetText " + std::to_string(id) + " " + std::string(text));
  fields[id] = std::string(text);
}

std::string FakePlatform::GetText(platform::ControlId id) {
  log.push_back("GetText " + std::to_string(id));
  // For an id that has no text yet, operator[] adds an empty one, so reading a field can also add
  // an entry to `fields`.
  return fields[id];
}

void FakePlatform::EnableControl(platform::ControlId id, bool on) {
  log.push_back("Enable " + std::to_string(id) + (on ? " on" : " off"));
  // Holds only controls that were switched at least once; an id without an entry was left as the
  // template has it.
  enabled[id] = on;
}

void FakePlatform::EnableWindow(bool on) {
  log.push_back(on ? "EnableWindow on" : "EnableWindow off");
  windowEnabled = on;
}

void FakePlatform::SetCursorShape(platform::CursorShape shape) {
  log.push_back("Cursor " + CursorName(shape));
  cursor = shape;
}

// The pixels a test has set come first, then those of the shown canvas, and with neither an empty
// value. The call is not logged.
core::ClickablePixels FakePlatform::ClickablePixelsAtZoom() {
  if (clickable) return *clickable;
  return shownCanvas != nullptr ? core::EveryPixelOf(*shownCanvas) : core::ClickablePixels{};
}

bool FakePlatform::MovePointerTo(core::PicturePoint point) {
  log.push_back("MovePointer " + std::to_string(point.x) + "," + std::to_string(point.y));
  return pointerMoves;
}

void FakePlatform::ShowSeedMarker(std::optional<core::PicturePoint> point) {
  log.push_back(point ? "SeedMarker " + std::to_string(point->x) + "," + std::to_string(point->y)
                      : std::string("SeedMarker none"));
  seedMarker = point;
}

bool FakePlatform::ShowGrains(const platform::GrainView& view) {
  const std::size_t objects = view.results != nullptr ? view.results->ObjectCount() : 0;
  log.push_back("ShowGrains " + std::to_string(objects));
  // Only a view with results can be refused. The refusal drops the earlier view too, but leaves
  // grainTableShown as it was.
  if (view.results != nullptr && !grainsFit) {
    grains = {};
    return false;
  }
  grains = view;
  // Taking the results away closes the table as well.
  if (view.results == nullptr) grainTableShown = false;
  return true;
}

void FakePlatform::ShowGrainTable() {
  log.push_back("ShowGrainTable");
  grainTableShown = true;
}

// A scripted order is returned as it is, without a check against the results. Otherwise the
// numbers count from 1: three objects give 1, 2, 3.
std::vector<std::int32_t> FakePlatform::GrainTableOrder() {
  if (!tableOrder.empty()) return tableOrder;
  std::vector<std::int32_t> numbers;
  const std::size_t objects = grains.results != nullptr ? grains.results->ObjectCount() : 0;
  for (std::size_t i = 0; i < objects; ++i) numbers.push_back(static_cast<std::int32_t>(i) + 1);
  return numbers;
}

std::optional<platform::ControlId> FakePlatform::FocusedControl() {
  return focus;
}

void FakePlatform::SetFocus(platform::ControlId id) {
  log.push_back("Focus " + std::to_string(id));
  focus = id;
}

// Only a record: nothing here fires a timer. Starting an id again replaces its period.
void FakePlatform::StartTimer(int timerId, int periodMs) {
  log.push_back("StartTimer " + std::to_string(timerId) + " " + std::to_string(periodMs));
  timers[timerId] = periodMs;
}

void FakePlatform::StopTimer(int timerId) {
  log.push_back("StopTimer " + std::to_string(timerId));
  // Erasing an id that is not running does nothing, but the call is still in the log.
  timers.erase(timerId);
}

void FakePlatform::FillSwatch(platform::ControlId id, core::ColorWord color) {
  log.push_back("FillSwatch " + std::to_string(id) + " " + std::to_string(color));
  swatches[id] = color;
}

void FakePlatform::AppendSystemMenuEntry(std::string_view text, unsigned command) {
  log.push_back("SystemMenu " + std::string(text) + " " + std::to_string(command));
}

void FakePlatform::SetProgramIcon() {
  log.push_back("ProgramIcon");
}

platform::PrintOutcome FakePlatform::PrintReport(const platform::PrintRequest& request) {
  log.push_back(request.counted ? "PrintReport counted" : "PrintReport no count");
  printed.push_back(request);
  // This list, `printed` and printedWithLabels each grow by one per call, so the same index means
  // the same request in all three.
  printedFigures.push_back(request.grains ? std::optional(request.grains->sample) : std::nullopt);
  // False when the analysis or the loaded picture is missing; a picture of 10 x 10 pixels needs
  // exactly 100 labels.
  printedWithLabels.push_back(
      request.grains && request.loadedPicture &&
      request.grains->labels.size() == request.loadedPicture->Pixels().size());
  return printOutcome;
}

file::WriteOutcome FakePlatform::WriteWorkbook(const platform::WorkbookRequest& request,
                                               const std::string& path) {
  log.push_back("WriteWorkbook " + path);
  // Nothing is written to disk; the outcome is whatever the test has set.
  workbooks.emplace_back(request, path);
  return workbookOutcome;
}

std::optional<std::map<platform::ControlId, std::string>> FakePlatform::RunFormBox(
    const platform::DialogTemplate& dialog,
    const std::map<platform::ControlId, std::string>& formFields) {
  log.push_back("FormBox " + std::to_string(dialog.resourceId));
  forms.push_back(formFields);
  // A queued answer replaces the fields as a whole and is not merged with formFields, so it has to
  // name every field the caller reads.
  if (formAnswers.empty()) return formFields;
  std::optional<std::map<platform::ControlId, std::string>> answer = formAnswers.front();
  formAnswers.pop_front();
  return answer;
}

void FakePlatform::RunModalBox(const platform::DialogTemplate& dialog) {
  log.push_back("ModalBox " + std::to_string(dialog.resourceId));
}

void FakePlatform::EndDialog(platform::DialogEnd how) {
  log.push_back(how == platform::DialogEnd::kOk ? "EndDialog ok" : "EndDialog cancel");
  // Only recorded, and the dialog object lives on. A test that closes more than once resets
  // `ended` in between.
  ended = how;
}

// The fake's code page is plain ASCII, which both encodings share.
std::string FakePlatform::Utf8FromGbk(std::string_view text) {
  return std::string(text);
}

std::string FakePlatform::GbkFromUtf8(std::string_view text) {
  return std::string(text);
}

std::string FakePlatform::PathToFileBytes(std::string_view path) {
  return std::string(path);
}

std::optional<std::string> FakePlatform::PathFromFileBytes(std::string_view bytes) {
  // Succeeds for any bytes, so the nullopt result cannot be reached through this fake.
  return std::string(bytes);
}

// The prefix is plain text: "Ask" also selects the "AskSave" lines, while "Ask " with its space
// selects only the yes/no questions. An empty prefix gives the whole log.
std::vector<std::string> FakePlatform::Calls(std::string_view prefix) const {
  std::vector<std::string> calls;
  for (const std::string& line : log) {
    if (line.starts_with(prefix)) calls.push_back(line);
  }
  return calls;
}

}  // namespace tessivar::ui::testing
