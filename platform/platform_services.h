// What the main window's handlers ask of the windowing platform, as a plain C++
// interface: messages, file dialogs, picture loading, the picture area, fields,
// enabling, the pointer, focus, the hint timer, swatches, modal boxes and the code page.
//
// Texts shown to the user or kept in fields are GBK byte strings (the program's own
// code page). Paths are UTF-8 strings, the native form of the platforms this build
// targets; PathToFileBytes and PathFromFileBytes convert them to and from the GB18030
// bytes an analysis file stores.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color_word.h"
#include "core/mark_list.h"
#include "core/picture_canvas.h"
#include "core/seed_search.h"
#include "file/write_outcome.h"
#include "platform/dialog_template.h"
#include "platform/grain_view.h"
#include "platform/print_request.h"
#include "platform/workbook_request.h"

namespace tessivar::platform {

enum class CursorShape {
  kArrow,
  // The busy state of a pass or the count: shown over the whole window, disabled or
  // not, and input that arrives while it shows is dropped, never handled later.
  kWait,
  // Cursor resource 131, the monochrome pointing hand.
  kBackgroundPick,
  // Cursor resource 132, the pointing hand with the blue cuff.
  kChalkPick,
};

enum class FileDialogKind { kOpen, kSaveAs };

// File dialog options; combine with `|`.
enum class FileDialogFlags : std::uint32_t {
  kNone = 0,
  // Only an existing file can be chosen.
  kFileMustExist = 1u << 0,
  // The folder of the chosen name must exist.
  kPathMustExist = 1u << 1,
  // No "open read-only" option is offered.
  kHideReadOnly = 1u << 2,
  // Choosing an existing file in a save dialog asks before it is overwritten.
  kOverwritePrompt = 1u << 3,
};

constexpr FileDialogFlags operator|(FileDialogFlags a, FileDialogFlags b) {
  return static_cast<FileDialogFlags>(static_cast<std::uint32_t>(a) |
                                      static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(FileDialogFlags flags, FileDialogFlags wanted) {
  return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(wanted)) != 0;
}

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::kOpen;
  // UTF-8 path or name the dialog starts with; may be empty.
  std::string initialName;
  // GBK pairs of description and pattern, each followed by '|':
  // "Bmp File (*.bmp)|*.bmp|".
  std::string_view filter;
  FileDialogFlags flags = FileDialogFlags::kNone;
};

struct FileChoice {
  // The chosen full path, UTF-8.
  std::string path;
  // The extension of the chosen name without the dot; empty when it has none.
  std::string extension;
};

struct PictureLoadResult {
  // The decoded picture, or nothing when the file could not be loaded.
  std::optional<core::PictureCanvas> canvas;
  // Why loading failed, GBK; empty on success.
  std::string error;
  // The resolution the file records, when it records one.
  std::optional<double> dotsPerInch{};
};

enum class DialogEnd { kOk, kCancel };

// The answer to the question whether to save before the window closes.
enum class SaveAnswer { kSave, kDiscard, kCancel };

class PlatformServices {
 public:
  virtual ~PlatformServices();

  // A modal message box with an OK button and no icon. Without a caption the box shows
  // the program's name, "Tessivar".
  virtual void ShowMessage(std::string_view text,
                           std::optional<std::string_view> caption = std::nullopt) = 0;
  // A modal question with Yes and No buttons and no icon, captioned "Tessivar"; true for
  // Yes. The text is GBK.
  virtual bool AskYesNo(std::string_view text) = 0;
  // A modal question with Save, Discard and Cancel buttons (in the interface language)
  // and no icon, captioned "Tessivar"; Esc and the close box answer Cancel. The text is GBK.
  virtual SaveAnswer AskSave(std::string_view text) = 0;
  // A modal open or save-as dialog; nothing when the user cancels.
  virtual std::optional<FileChoice> ShowFileDialog(const FileDialogRequest& request) = 0;
  // Decodes a picture file (UTF-8 path) into canvas colour words, in `spare`'s memory
  // when it holds enough (the buffer of a canvas no longer needed).
  virtual PictureLoadResult LoadPicture(const std::string& path,
                                        std::vector<core::ColorWord> spare) = 0;

  // Shows `canvas` in the picture area, which takes its size. The canvas must outlive
  // the window or be shown again before it moves.
  virtual void ShowCanvas(const core::PictureCanvas& canvas) = 0;
  // Tells the picture area that any pixel of the shown canvas may have changed; it shows
  // them now.
  virtual void CanvasChanged() = 0;
  // The pixels `marks` records are about to change (a restore will put their colours
  // back); called before the canvas changes, with the list as it is then.
  virtual void MarksWillChange(const core::MarkList& marks) = 0;
  // The pixels `marks` records changed (a pass marked them); the picture area shows
  // them, and those MarksWillChange named, now.
  virtual void MarksChanged(const core::MarkList& marks) = 0;

  // Field texts by control id, GBK. A field is written only when its text changes, so a
  // selection in it stays.
  virtual void SetText(ControlId id, std::string_view text) = 0;
  virtual std::string GetText(ControlId id) = 0;

  virtual void EnableControl(ControlId id, bool enabled) = 0;
  // Enables or disables the whole main window (all input to it).
  virtual void EnableWindow(bool enabled) = 0;

  // The pointer keeps this shape everywhere over the window until the next call.
  virtual void SetCursorShape(CursorShape shape) = 0;
  // The pixels a click on the picture can take at the zoom in force.
  virtual core::ClickablePixels ClickablePixelsAtZoom() = 0;
  // Moves the pointer's hot spot onto a point of the picture area, scrolling it into
  // view. False when the platform does not let a program move the pointer.
  virtual bool MovePointerTo(core::PicturePoint point) = 0;

  // Shows a marker at a point of the picture area, drawn over the canvas and never into
  // it, for a platform that refused MovePointerTo; with nothing, hides the marker.
  virtual void ShowSeedMarker(std::optional<core::PicturePoint> point) = 0;

  // Draws the marks of a grain analysis over the picture (never into the canvas) and
  // lists its objects in the grain table; a view without results takes both away and
  // closes the table. False when the memory to show them could not be had: then none
  // are shown.
  [[nodiscard]] virtual bool ShowGrains(const GrainView& view) = 0;
  // Opens the grain table beside the main window where the screen has room for it, else
  // docked in the window right of the picture; or raises it.
  virtual void ShowGrainTable() = 0;
  // The object numbers in the order the grain table shows them (after a sort, say).
  virtual std::vector<std::int32_t> GrainTableOrder() = 0;

  // The control with the keyboard focus, if it is one of the window's controls.
  virtual std::optional<ControlId> FocusedControl() = 0;
  virtual void SetFocus(ControlId id) = 0;

  // Starts (or restarts) a periodic timer; each tick reaches WindowEvents::OnTimer.
  virtual void StartTimer(int timerId, int periodMs) = 0;
  virtual void StopTimer(int timerId) = 0;

  // Paints the swatch's interior from (1, 1) to its far edges with `color`, with the
  // colour's red, green and blue numbers in it; the swatch keeps the fill across repaints.
  virtual void FillSwatch(ControlId id, core::ColorWord color) = 0;

  // Appends a separator and an entry to the window's system menu (or the menu that
  // stands in for it); choosing it reaches WindowEvents::OnSystemCommand with `command`.
  virtual void AppendSystemMenuEntry(std::string_view text, unsigned command) = 0;
  // Shows the program icon (icon resource 128) as the window's icon.
  virtual void SetProgramIcon() = 0;

  // Opens the system's print dialog (which also offers printing to a PDF file) and
  // prints the report of `request` where the operator chose.
  virtual PrintOutcome PrintReport(const PrintRequest& request) = 0;

  // Writes the workbook of `request` to `path` (UTF-8) as every other file is written
  // (file/replace_file.h).
  virtual file::WriteOutcome WriteWorkbook(const WorkbookRequest& request,
                                           const std::string& path) = 0;

  // Runs the box described by `dialog` modally with its edit fields holding `fields`
  // (UTF-8, by control id): the fields as the operator left them when the box was
  // closed with OK, nothing when it was cancelled.
  virtual std::optional<std::map<ControlId, std::string>> RunFormBox(
      const DialogTemplate& dialog, const std::map<ControlId, std::string>& fields) = 0;

  // Runs another dialog described by `dialog` modally; it returns when the box closes.
  virtual void RunModalBox(const DialogTemplate& dialog) = 0;
  // Ends the main window's modal loop.
  virtual void EndDialog(DialogEnd how) = 0;

  // The text code page: GBK bytes as UTF-8, and UTF-8 (a path, say) as GBK bytes for
  // showing; characters GBK lacks become '?'.
  virtual std::string Utf8FromGbk(std::string_view text) = 0;
  virtual std::string GbkFromUtf8(std::string_view text) = 0;

  // Code page of paths stored in analysis files (GB18030).
  virtual std::string PathToFileBytes(std::string_view path) = 0;
  // Nothing when `bytes` are not valid GB18030.
  virtual std::optional<std::string> PathFromFileBytes(std::string_view bytes) = 0;
};

}  // namespace tessivar::platform
