/*
 * Runs the main window's start-up, command dispatch and closing, and copies the colour settings
 * into the members the window shows. Handlers change state_ or the bound members first and then
 * call Push, since a change stays invisible until it is pushed; Pull brings edited fields back.
 * Each way of closing passes through MayClose, which can hold the window open while a count is
 * unsaved. Effects on the window go through platform_.
 */
#include "ui/main_dialog.h"

#include <array>

#include "core/color_settings.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

// The controls EnableGroup switches, in the order it switches them.
constexpr std::array<ControlId, 22> kGroup = {kPrintButton,
                                              kSaveButton,
                                              kPictureArea,
                                              kBackgroundSettingButton,
                                              kBackgroundSwatch,
                                              kChalkSettingButton,
                                              kChalkSwatch,
                                              kStartStatisticsButton,
                                              kBackgroundHiEcho,
                                              kBackgroundMidEcho,
                                              kBackgroundLoEcho,
                                              kChalkHiEcho,
                                              kChalkMidEcho,
                                              kChalkLoEcho,
                                              kUpDown1038,
                                              kUpDown1027,
                                              kUpDown1039,
                                              kUpDown1026,
                                              kUpDown1034,
                                              kUpDown1033,
                                              kRefreshBackgroundButton,
                                              kRefreshChalkButton};

ComponentEcho EchoOf(std::int32_t hi, std::int32_t mid, std::int32_t lo) {
  // Components are bytes, so the signed and unsigned values agree.
  return {static_cast<std::uint32_t>(hi), static_cast<std::uint32_t>(mid),
          static_cast<std::uint32_t>(lo)};
}

}  // namespace

// The first Push fills the controls, so the Pull further down reads back what the members already
// held. The second Push is what brings the banner to the screen, as statusText is set after the
// first.
void MainDialog::OnInitDialog() {
  // The platform's own initialisation pushes the members before anything else.
  Push();
  platform_.AppendSystemMenuEntry(texts::kAboutMenuEntry, kAboutCommand);
  platform_.SetProgramIcon();
  // Stays off until OpenChosenPicture switches the group on. The button that gets the focus next
  // is not in kGroup, so it remains usable.
  EnableGroup(false);
  platform_.SetFocus(kOpenPictureButton);
  (void)Pull();
  state_.grainMarks.Clear();
  state_.chalkMarks.Clear();
  state_.tolerance = core::kTolerance;
  state_.busy = false;
  state_.grainOutlineShown = false;
  state_.chalkOutlineShown = false;
  state_.pickMode = core::PickMode::kIdle;
  statusText = std::string(texts::kBanner);
  Push();
  LeaveBusy();
}

void MainDialog::OnCommand(ControlId id) {
  // A refused pick's note gives way to what the command says.
  pickNote_.reset();
  // An id without a case does nothing here, though a held pick note has already been dropped by
  // then.
  switch (id) {
    case kCloseButton:
      OnClose();
      break;
    case kPrintButton:
      OnPrint();
      break;
    case kAboutButton:
      OnAbout();
      break;
    case kHelpButton:
      OnHelp();
      break;
    case kOpenPictureButton:
      OnOpenPicture();
      break;
    case kOpenFileButton:
      OnOpenFile();
      break;
    case kSaveButton:
      OnSave();
      break;
    case kBackgroundSettingButton:
      OnBackgroundSetting();
      break;
    case kChalkSettingButton:
      OnChalkSetting();
      break;
    case kRefreshBackgroundButton:
      OnRefreshBackground();
      break;
    case kRefreshChalkButton:
      OnRefreshChalk();
      break;
    case kStartStatisticsButton:
      OnStartStatistics();
      break;
    case kGrainTableButton:
      OnGrainTable();
      break;
    case kExportGrainsCommand:
      OnExportGrains();
      break;
    case kExportWorkbookCommand:
      OnExportWorkbook();
      break;
    case kSampleDetailsButton:
      OnSampleDetails();
      break;
    default:
      break;
  }
}

// Tests the two colours as a pair, so a new background can fail because of the chalk in force.
// Callers store the new setting in state_ first; the pick methods put the old one back when this
// returns false.
bool MainDialog::SettingsValid() const {
  return core::SettingsValid(state_.background, state_.chalk, state_.tolerance);
}

void MainDialog::OnSystemCommand(unsigned command) {
  // Bits outside the mask are ignored in the incoming command, so kAboutCommand itself must have
  // none there, or the comparison could never hold.
  if ((command & kSystemCommandMask) == kAboutCommand) OnAbout();
}

// Unlike OnClose this skips Pull, so a numeric field that cannot be read does not keep the window
// open.
void MainDialog::OnCancel() {
  if (MayClose()) platform_.EndDialog(platform::DialogEnd::kCancel);
}

void MainDialog::OnClose() {
  if (!MayClose()) return;
  // Ends as OK, which keeps the window open when a field cannot be read back.
  if (Pull() == PullOutcome::kPulled) platform_.EndDialog(platform::DialogEnd::kOk);
}

// Discarding leaves countUnsaved_ set: if OnClose then stops at a failed Pull, the next attempt to
// close asks again.
bool MainDialog::MayClose() {
  if (!countUnsaved_) return true;
  switch (platform_.AskSave(texts::kAskSaveResult)) {
    case platform::SaveAnswer::kSave:
      return Save();
    case platform::SaveAnswer::kDiscard:
      return true;
    case platform::SaveAnswer::kCancel:
      break;
  }
  return false;
}

void MainDialog::OnAbout() {
  platform_.RunModalBox(AboutBoxTemplate());
}

void MainDialog::OnHelp() {
  platform_.RunModalBox(HelpBoxTemplate());
}

void MainDialog::ShowBackground() {
  const core::BackgroundSetting& background = state_.background;
  backgroundWordEcho = background.color;
  backgroundEcho = EchoOf(background.hi, background.mid, background.lo);
  Push();
}

// After Refresh chalk composes 0x009F9F9F, for example, the word echo holds that value and each
// component echo 159.
void MainDialog::ShowChalk() {
  const core::ChalkSetting& chalk = state_.chalk;
  chalkWordEcho = chalk.color;
  chalkEcho = EchoOf(chalk.hi, chalk.mid, chalk.lo);
  Push();
}

void MainDialog::EnableGroup(bool on) {
  for (const ControlId id : kGroup) platform_.EnableControl(id, on);
}

// Changes neither state_ nor the echoes, so code that sets a new colour calls this as well as
// ShowBackground or ShowChalk.
void MainDialog::FillSwatch(ControlId swatch, core::ColorWord color) {
  platform_.FillSwatch(swatch, color);
}

}  // namespace tessivar::ui
