// The platform services over Qt 6 Widgets: the handlers' calls carried out on the main
// window, its controls and Qt's dialogs.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "platform/platform_services.h"
#include "platform/qt/busy_input.h"
#include "platform/qt/main_window.h"

namespace tessivar::platform::qt {

class QtPlatformServices : public PlatformServices {
 public:
  explicit QtPlatformServices(MainWindow& window) : window_(window), busy_(&window) {}

  void ShowMessage(std::string_view text, std::optional<std::string_view> caption) override;
  bool AskYesNo(std::string_view text) override;
  SaveAnswer AskSave(std::string_view text) override;
  std::optional<FileChoice> ShowFileDialog(const FileDialogRequest& request) override;
  PictureLoadResult LoadPicture(const std::string& path,
                                std::vector<core::ColorWord> spare) override;
  void ShowCanvas(const core::PictureCanvas& canvas) override;
  void CanvasChanged() override;
  void MarksWillChange(const core::MarkList& marks) override;
  void MarksChanged(const core::MarkList& marks) override;
  void SetText(ControlId id, std::string_view text) override;
  std::string GetText(ControlId id) override;
  void EnableControl(ControlId id, bool enabled) override;
  void EnableWindow(bool enabled) override;
  void SetCursorShape(CursorShape shape) override;
  core::ClickablePixels ClickablePixelsAtZoom() override;
  bool MovePointerTo(core::PicturePoint point) override;
  void ShowSeedMarker(std::optional<core::PicturePoint> point) override;
  bool ShowGrains(const GrainView& view) override;
  void ShowGrainTable() override;
  std::vector<std::int32_t> GrainTableOrder() override;
  std::optional<ControlId> FocusedControl() override;
  void SetFocus(ControlId id) override;
  void StartTimer(int timerId, int periodMs) override;
  void StopTimer(int timerId) override;
  void FillSwatch(ControlId id, core::ColorWord color) override;
  void AppendSystemMenuEntry(std::string_view text, unsigned command) override;
  void SetProgramIcon() override;
  PrintOutcome PrintReport(const PrintRequest& request) override;
  file::WriteOutcome WriteWorkbook(const WorkbookRequest& request,
                                   const std::string& path) override;
  std::optional<std::map<ControlId, std::string>> RunFormBox(
      const DialogTemplate& dialog, const std::map<ControlId, std::string>& fields) override;
  void RunModalBox(const DialogTemplate& dialog) override;
  void EndDialog(DialogEnd how) override;
  std::string Utf8FromGbk(std::string_view text) override;
  std::string GbkFromUtf8(std::string_view text) override;
  std::string PathToFileBytes(std::string_view path) override;
  std::optional<std::string> PathFromFileBytes(std::string_view bytes) override;

 private:
  // What a field was last given and what it shows of it, in the interface language.
  struct FieldText {
    std::string source;
    QString shown;
  };

  MainWindow& window_;
  // A field still showing what it was given reads back as the given text, not as its
  // translation, so the handlers (and Save) see the program's own text in any language.
  std::map<ControlId, FieldText> fieldTexts_;
  // The control that had the focus when the window was disabled.
  QPointer<QWidget> focusBeforeDisable_;
  // The wait pointer and the input dropped while it shows.
  BusyInput busy_;
};

}  // namespace tessivar::platform::qt
