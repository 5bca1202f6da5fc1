// A scripted stand-in for the window: it keeps field texts like real controls, answers
// from a script where the user would, and logs every call in order.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_services.h"

namespace tessivar::ui::testing {

class FakePlatform : public platform::PlatformServices {
 public:
  void ShowMessage(std::string_view text, std::optional<std::string_view> caption) override;
  bool AskYesNo(std::string_view text) override;
  platform::SaveAnswer AskSave(std::string_view text) override;
  std::optional<platform::FileChoice> ShowFileDialog(
      const platform::FileDialogRequest& request) override;
  platform::PictureLoadResult LoadPicture(const std::string& path,
                                          std::vector<core::ColorWord> spare) override;
  void ShowCanvas(const core::PictureCanvas& canvas) override;
  void CanvasChanged() override;
  void MarksWillChange(const core::MarkList& marks) override;
  void MarksChanged(const core::MarkList& marks) override;
  void SetText(platform::ControlId id, std::string_view text) override;
  std::string GetText(platform::ControlId id) override;
  void EnableControl(platform::ControlId id, bool enabled) override;
  void EnableWindow(bool enabled) override;
  void SetCursorShape(platform::CursorShape shape) override;
  core::ClickablePixels ClickablePixelsAtZoom() override;
  bool MovePointerTo(core::PicturePoint point) override;
  void ShowSeedMarker(std::optional<core::PicturePoint> point) override;
  bool ShowGrains(const platform::GrainView& view) override;
  void ShowGrainTable() override;
  std::vector<std::int32_t> GrainTableOrder() override;
  std::optional<platform::ControlId> FocusedControl() override;
  void SetFocus(platform::ControlId id) override;
  void StartTimer(int timerId, int periodMs) override;
  void StopTimer(int timerId) override;
  void FillSwatch(platform::ControlId id, core::ColorWord color) override;
  void AppendSystemMenuEntry(std::string_view text, unsigned command) override;
  void SetProgramIcon() override;
  platform::PrintOutcome PrintReport(const platform::PrintRequest& request) override;
  file::WriteOutcome WriteWorkbook(const platform::WorkbookRequest& request,
                                   const std::string& path) override;
  std::optional<std::map<platform::ControlId, std::string>> RunFormBox(
      const platform::DialogTemplate& dialog,
      const std::map<platform::ControlId, std::string>& formFields) override;
  void RunModalBox(const platform::DialogTemplate& dialog) override;
  void EndDialog(platform::DialogEnd how) override;
  std::string Utf8FromGbk(std::string_view text) override;
  std::string GbkFromUtf8(std::string_view text) override;
  std::string PathToFileBytes(std::string_view path) override;
  std::optional<std::string> PathFromFileBytes(std::string_view bytes) override;

  // Every call in order, one line each, e.g. "SetText 1008 ..." or "Enable 1005 off".
  std::vector<std::string> log;
  // What the controls hold now.
  std::map<platform::ControlId, std::string> fields;
  std::map<platform::ControlId, bool> enabled;
  std::optional<platform::ControlId> focus;
  std::optional<platform::CursorShape> cursor;
  std::optional<platform::DialogEnd> ended;
  // Answers of the file dialogs, first in first out; cancelled when empty.
  std::deque<std::optional<platform::FileChoice>> fileAnswers;
  // Answers of the yes/no questions, first in first out; No when empty.
  std::deque<bool> yesNoAnswers;
  // Answers of the questions whether to save, first in first out; Cancel when empty.
  std::deque<platform::SaveAnswer> saveAnswers;
  // Every file dialog asked for, in order.
  std::vector<platform::FileDialogRequest> requests;
  // The pictures LoadPicture can decode, by path; every other path fails to load.
  std::map<std::string, core::PictureCanvas> pictures;
  // The resolution a picture's file records, by path; none for the others.
  std::map<std::string, double> pictureDotsPerInch;
  // The canvas last shown (not owned) and the state the picture area shows.
  const core::PictureCanvas* shownCanvas = nullptr;
  // Whether MovePointerTo succeeds, as it does on X11 and Windows.
  bool pointerMoves = true;
  // The pixels a click can take; every pixel of the shown canvas when not set.
  std::optional<core::ClickablePixels> clickable;
  // The spare buffer each LoadPicture was given, by its size in pixels.
  std::vector<std::size_t> spareSizes;
  std::optional<core::PicturePoint> seedMarker;
  // The grain view last shown (without results when taken away) and whether the table
  // is open; whether ShowGrains finds the memory it needs.
  platform::GrainView grains;
  bool grainTableShown = false;
  bool grainsFit = true;
  // The order the grain table shows; by number when empty.
  std::vector<std::int32_t> tableOrder;
  // The last fill of each swatch, and whether the whole window takes input.
  std::map<platform::ControlId, core::ColorWord> swatches;
  bool windowEnabled = true;
  // Timers running now, by id, with their periods.
  std::map<int, int> timers;

  // Every report asked for, in order, and how the print dialog ends.
  std::vector<platform::PrintRequest> printed;
  // The sample figures of each request's grain analysis, read while it lived, and
  // whether it had a label for every pixel of the picture as loaded.
  std::vector<std::optional<core::SampleFigures>> printedFigures;
  std::vector<bool> printedWithLabels;
  platform::PrintOutcome printOutcome = platform::PrintOutcome::kPrinted;

  // The fields every form box was opened with, in order, and how the next ones close:
  // the fields as answered, first in first out; an empty answer cancels, and with no
  // answer left the box is closed with OK and its fields as they were.
  std::vector<std::map<platform::ControlId, std::string>> forms;
  std::deque<std::optional<std::map<platform::ControlId, std::string>>> formAnswers;

  // Every workbook asked for with its path, in order, and how writing it ends.
  std::vector<std::pair<platform::WorkbookRequest, std::string>> workbooks;
  file::WriteOutcome workbookOutcome = file::WriteOutcome::kWritten;

  // The lines of `log` that start with `prefix`.
  std::vector<std::string> Calls(std::string_view prefix) const;
};

}  // namespace tessivar::ui::testing
