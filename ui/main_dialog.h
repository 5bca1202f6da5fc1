// The main window's handlers as plain C++: the members it shows, the data exchange with
// its controls, the colour-setting echoes, the control group, the swatches, start-up,
// and the window-level commands. It talks to the window only through PlatformServices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/analysis_state.h"
#include "core/chalk_count.h"
#include "core/grains/grain_analysis.h"
#include "core/picture_canvas.h"
#include "file/analysis_record.h"
#include "file/sample_details.h"
#include "platform/platform_services.h"
#include "platform/window_events.h"
#include "ui/grain_display.h"

namespace tessivar::ui {

// Copies of a colour setting's word and components kept in the hidden fields.
struct ComponentEcho {
  std::uint32_t hi = 0;
  std::uint32_t mid = 0;
  std::uint32_t lo = 0;

  friend bool operator==(const ComponentEcho&, const ComponentEcho&) = default;
};

enum class [[nodiscard]] PullOutcome{
    kPulled,
    // A numeric field held no unsigned decimal; the members from that field on keep
    // their values.
    kInvalidField,
};

class MainDialog : public platform::WindowEvents {
 public:
  explicit MainDialog(platform::PlatformServices& platform) : platform_(platform) {}

  // WindowEvents.
  void OnInitDialog() override;
  void OnCommand(platform::ControlId id) override;
  platform::ClickUse OnLeftButtonDown(core::PicturePoint point) override;
  void OnTimer(int timerId) override;
  void OnSystemCommand(unsigned command) override;
  void OnCancel() override;

  // Writes every bound member into its control, in the bound order.
  void Push();
  // Reads every bound control back into its member, in the bound order.
  PullOutcome Pull();

  // Copies the background setting into its echoes, then pushes.
  void ShowBackground();
  // Copies the chalk setting into its echoes, then pushes.
  void ShowChalk();
  // Switches the analysis controls together; the file, About, Help and Close buttons
  // are never switched.
  void EnableGroup(bool on);
  // Paints a swatch's interior with `color` and its numbers; the fill stays across repaints.
  void FillSwatch(platform::ControlId swatch, core::ColorWord color);

  // Sets the arrow pointer and clears `busy`.
  void LeaveBusy();
  // Sets the wait pointer and `busy`.
  void EnterBusy();

  // Window-level commands. Close, Esc and the close box ask first whether to save a
  // count made since the last Save or Open file.
  void OnClose();
  void OnPrint();
  void OnAbout();
  void OnHelp();

  // Back to the reset colour settings with empty, untracked mark lists; the result and
  // status texts stay.
  void ResetAnalysis();
  // Stops the hint timer if it runs and starts it again.
  void RestartHintTimer();

  // Picture and file commands.
  void OnOpenPicture();
  void OnOpenFile();
  void OnSave();
  // A file named on the program's command line (UTF-8, absolute or from the working
  // folder): a name ending in .tvr, in any case, as Open file takes it, anything else
  // as Open picture takes it, as if it had been chosen in their file dialog.
  void OpenGivenFile(const std::string& path);

  // Picking, refresh and count commands.
  void OnBackgroundSetting();
  void OnChalkSetting();
  void OnRefreshBackground();
  void OnRefreshChalk();
  void OnStartStatistics();

  // The status line shows the banner.
  void ShowBanner();

  // The sample details: the box that asks for them.
  void OnSampleDetails();
  // The sample's details as the operator last gave them, or as the analysis file's
  // details file kept them; empty for a new picture.
  const file::SampleDetails& SampleDetails() const { return sampleDetails_; }

  // The grain results: the grain table window, and its export as CSV and as a workbook.
  void OnGrainTable();
  void OnExportGrains();
  void OnExportWorkbook();
  // The grain analysis of the last count; nothing before a count or after a change of
  // the settings.
  const std::optional<core::GrainAnalysis>& Grains() const { return grains_; }

  core::AnalysisState& State() { return state_; }
  // The display buffer: the picture with the outline marks written into it.
  core::PictureCanvas& Canvas() { return canvas_; }
  // The picture as it was decoded, without any mark; always the size of Canvas().
  const core::PictureCanvas& LoadedPicture() const { return loadedPicture_; }

  // Bound members (GBK texts, UTF-8 paths).
  std::string resultText;
  std::string statusText;
  std::string imagePath;
  std::string analysisPath;
  std::uint32_t backgroundWordEcho = 0;
  std::uint32_t chalkWordEcho = 0;
  ComponentEcho backgroundEcho;
  ComponentEcho chalkEcho;

 private:
  enum class Outline { kGrain, kChalk };

  // What the window showed right after a count: while it still shows exactly this, the
  // result on screen is the count of what is shown.
  struct ShownCount {
    std::string resultText;
    core::BackgroundSetting background;
    core::ChalkSetting chalk;
    std::string imagePath;
    std::size_t grainMarks = 0;
    std::size_t chalkMarks = 0;
    friend bool operator==(const ShownCount&, const ShownCount&) = default;
  };
  ShownCount WhatIsShown() const;

  // Runs one outline pass inside the busy state and shows its marks; a pass that could
  // not record every mark reports it once and ends the window as Close does.
  void RunOutlinePass(Outline outline);
  // Puts back what the outline's list saved, for a pass of that outline to follow.
  void RestoreOutline(Outline outline);
  core::MarkList& MarksOf(Outline outline) {
    return outline == Outline::kGrain ? state_.grainMarks : state_.chalkMarks;
  }
  // Whether the window may end: after a count not saved since, the operator is asked
  // whether to save it first; a save that is cancelled or fails keeps the window.
  bool MayClose();
  // The Save command; true when the analysis file was written.
  bool Save();
  // Open picture and Open file up to their file dialog, and from the chosen file on
  // (its full path, UTF-8).
  void BeginOpenPicture();
  void OpenChosenPicture(const std::string& path);
  void BeginOpenFile();
  void OpenChosenFile(const platform::FileChoice& choice);
  // The reset, then the words, the picture path and the result line of an analysis file
  // read from `path`, shown.
  void TakeRecord(const file::AnalysisRecord& record, const std::string& path);
  // Loads the picture at `path` (UTF-8) into the canvas and shows it; on failure says so,
  // naming the file, and leaves the canvas as it was.
  bool LoadAndShowPicture(const std::string& path);
  // Shows the display buffer in the picture area, with the view's controls enabled
  // while there is a picture to view.
  void ShowPicture();
  // Points the operator at a seed pixel: moves the pointer there, or marks it where the
  // platform does not let the pointer move.
  void PointAtSeed(core::SeedKind kind);
  // A pick is armed no more: any seed marker goes.
  void Disarm();
  // The click handling of an armed pick at a pixel inside the picture; true when the
  // colour was accepted.
  bool PickBackground(core::PicturePoint point);
  bool PickChalk(core::PicturePoint point);
  // The status line says why the colour taken by a pick was refused; it stays there,
  // over the hints, until the pick is disarmed or another command runs.
  void NoteRefusedPick(core::SeedKind kind, core::ColorWord taken);
  bool SettingsValid() const;
  // The grain analysis of the picture as loaded with the settings in force, with its
  // labels or without; nothing without the memory.
  std::optional<core::GrainAnalysis> GrainAnalysisOfPicture(core::LabelPixels labelPixels) const;
  // That analysis, without labels, shown; when the memory for it cannot be had, the
  // operator is told so.
  void AnalyseGrains();
  // The grain results go: the sample line, the marks over the picture, the table.
  void ClearGrainResults();
  // The grain CSV of the grain results, its rows in the order the table shows them.
  std::string GrainCsvInShownOrder();
  // Asks for the sample details in their box; false when it was cancelled, and then they
  // stay as they were.
  bool AskSampleDetails();
  // The details beside the analysis file at `analysisFile`: written after Save (also
  // when emptied, where a file of them is there), read at Open file (empty without a
  // file, and a message when it is damaged).
  void SaveSampleDetails(const std::string& analysisFile);
  void LoadSampleDetails(const std::string& analysisFile);
  // The workbook of the grain results: the picture's row, its objects' rows in the
  // order the table shows them, the settings of the count.
  platform::WorkbookRequest WorkbookOfGrains();

  // Both colour settings, words and components, to tell whether a command changed them.
  struct SettingsSnapshot {
    core::BackgroundSetting background;
    core::ChalkSetting chalk;
    friend bool operator==(const SettingsSnapshot&, const SettingsSnapshot&) = default;
  };
  SettingsSnapshot Settings() const { return {state_.background, state_.chalk}; }
  // A result counted under other settings belongs to none in force: it goes, and shows
  // gone, until the next Start statistics.
  void ClearResult();
  // The display buffer back to the picture as loaded: no mark outlives the lists that
  // recorded it.
  void RestoreLoadedPicture();

  platform::PlatformServices& platform_;
  core::AnalysisState state_;
  core::PictureCanvas canvas_;
  core::PictureCanvas loadedPicture_;
  bool seedMarkerShown_ = false;
  // Marks may have been written into the display buffer since the picture was loaded
  // or last restored.
  bool canvasMarked_ = false;
  std::optional<ShownCount> countShown_;
  // The resolution the picture's file records, for the grain lengths in mm, the report's
  // mm and its scale bar.
  std::optional<double> loadedDotsPerInch_;
  std::optional<core::GrainAnalysis> grains_;
  // The count the grain results were made beside; nothing without grain results, or
  // where they were made without a count.
  std::optional<core::ChalkCount> countOfGrains_;
  file::SampleDetails sampleDetails_;
  // What the window shows of grains_, while it is shown.
  std::optional<AnalysisResults> grainResults_;
  // A count was made since the last Save or Open file and its line is still shown.
  bool countUnsaved_ = false;
  // Why the last pick was refused, held on the status line.
  std::optional<std::string> pickNote_;
};

}  // namespace tessivar::ui
