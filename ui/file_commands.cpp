// Open file and Save: analysis files in and out, the code page of the stored picture
// path, and the extension rules.
#include <variant>

#include "core/color_settings.h"
#include "file/analysis_file.h"
#include "file/extension_rules.h"
#include "file/stored_picture_path.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"
#include "ui/utf8_path.h"

namespace tessivar::ui {
namespace {

using platform::FileDialogFlags;

// The folder must exist, the file need not. The dialog's own overwrite prompt is left
// out: it would ask about the name as typed, not the ".tvr" file Save really writes,
// so Save asks itself.
constexpr FileDialogFlags kAnalysisFileFlags =
    FileDialogFlags::kPathMustExist | FileDialogFlags::kHideReadOnly;

}  // namespace

void MainDialog::TakeRecord(const file::AnalysisRecord& record, const std::string& path) {
  ResetAnalysis();
  state_.background.color = record.backgroundWord;
  state_.chalk.color = record.chalkWord;
  // Bytes that are no GB18030 path are kept as they are; loading them then fails by name.
  const std::string stored =
      platform_.PathFromFileBytes(record.picturePath).value_or(record.picturePath);
  // A relative path means the picture beside the analysis file, as for the batch tool.
  imagePath = Utf8Path(file::StoredPicturePath(NativePath(path), NativePath(stored)));
  analysisPath = path;
  resultText = record.resultLine;
  // Only the words' echoes: the components stay at their reset values for now.
  backgroundWordEcho = state_.background.color;
  chalkWordEcho = state_.chalk.color;
  Push();
}

void MainDialog::BeginOpenFile() {
  statusText = std::string(texts::kStatusOpenFile);
  Push();
}

void MainDialog::OnOpenFile() {
  BeginOpenFile();
  const std::optional<platform::FileChoice> choice = platform_.ShowFileDialog(
      {platform::FileDialogKind::kOpen, analysisPath, texts::kFilterAnalysis,
       kAnalysisFileFlags | FileDialogFlags::kOverwritePrompt});
  if (!choice) return;
  OpenChosenFile(*choice);
}

void MainDialog::OpenChosenFile(const platform::FileChoice& choice) {
  const file::OpenPathResult target = file::OpenPathFor(choice.path, choice.extension);
  if (std::holds_alternative<file::OpenPathError>(target)) {
    platform_.ShowMessage(texts::kMsgWrongExtension);
    return;
  }
  const std::string& path = std::get<std::string>(target);
  const std::optional<file::AnalysisRecord> record = file::ReadAnalysisFile(NativePath(path));
  if (!record) {
    platform_.ShowMessage(texts::kMsgCannotOpenFile, texts::kMainCaption);
    return;
  }
  TakeRecord(*record, path);
  LoadSampleDetails(path);
  if (!LoadAndShowPicture(imagePath)) return;
  // A file opened is as good as saved.
  countUnsaved_ = false;
  EnableGroup(true);
  platform_.EnableControl(kSampleDetailsButton, true);
  Push();
  // The stored words are taken as they are, without the settings test.
  state_.background = core::SplitBackground(state_.background.color);
  ShowBackground();
  state_.chalk = core::SplitChalk(state_.chalk.color);
  ShowChalk();
  FillSwatch(kBackgroundSwatch, state_.background.color);
  FillSwatch(kChalkSwatch, state_.chalk.color);
  RunOutlinePass(Outline::kGrain);
  RunOutlinePass(Outline::kChalk);
  (void)Pull();
  RestartHintTimer();
  // The grain results of the picture with the stored colours, as the batch tool makes
  // them; the stored line stands for the count, so Print prints it with these figures.
  EnterBusy();
  AnalyseGrains();
  LeaveBusy();
  if (!resultText.empty()) countShown_ = WhatIsShown();
}

void MainDialog::OnSave() {
  (void)Save();
}

bool MainDialog::Save() {
  // The analysis file beside the picture ("scan.tvr" for "scan.bmp"), or the one opened.
  const std::string proposed =
      analysisPath.empty() ? analysisPath
                           : file::SavePathFor(analysisPath, file::FileExtension(analysisPath));
  const std::optional<platform::FileChoice> choice = platform_.ShowFileDialog(
      {platform::FileDialogKind::kSaveAs, proposed, texts::kFilterAnalysis, kAnalysisFileFlags});
  if (!choice) return false;
  const std::string target = file::SavePathFor(choice->path, choice->extension);
  if (Exists(target) &&
      !platform_.AskYesNo(platform_.GbkFromUtf8(target) + std::string(texts::kAskReplaceFile))) {
    return false;
  }
  analysisPath = target;
  const file::AnalysisRecord record{state_.background.color, state_.chalk.color,
                                    platform_.PathToFileBytes(imagePath), resultText};
  if (file::WriteAnalysisFile(NativePath(analysisPath), record) != file::WriteOutcome::kWritten) {
    platform_.ShowMessage(std::string(texts::kMsgCannotSaveFile) +
                          platform_.GbkFromUtf8(analysisPath));
    return false;
  }
  SaveSampleDetails(analysisPath);
  countUnsaved_ = false;
  return true;
}

}  // namespace tessivar::ui
