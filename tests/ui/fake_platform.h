// A scripted stand-in for the window: it keeps field texts like real controls, answers
// from a script where the user would, and logs every call in order.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_services.h"

namespace tessivar::ui::testing {

class FakePlatform : public platform::PlatformServices {
 public:
  void ShowMessage(std::string_view text, std::optional<std::string_view> caption) override;
  std::optional<platform::FileChoice> ShowFileDialog(
      const platform::FileDialogRequest& request) override;
  platform::PictureLoadResult LoadPicture(const std::string& path) override;
  void ShowCanvas(const core::PictureCanvas& canvas) override;
  void CanvasChanged() override;
  void SetText(platform::ControlId id, std::string_view text) override;
  std::string GetText(platform::ControlId id) override;
  void EnableControl(platform::ControlId id, bool enabled) override;
  void EnableWindow(bool enabled) override;
  void SetCursorShape(platform::CursorShape shape) override;
  bool MovePointerTo(core::PicturePoint point) override;
  std::optional<platform::ControlId> FocusedControl() override;
  void SetFocus(platform::ControlId id) override;
  void StartTimer(int timerId, int periodMs) override;
  void StopTimer(int timerId) override;
  void FillSwatch(platform::ControlId id, core::ColorWord color) override;
  void AppendSystemMenuEntry(std::string_view text, unsigned command) override;
  void SetProgramIcon() override;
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

  // The lines of `log` that start with `prefix`.
  std::vector<std::string> Calls(std::string_view prefix) const;
};

}  // namespace tessivar::ui::testing
