// The grain table's workbook export: the picture's row of the batch tool's sample CSV,
// its objects' rows of the grain CSV and the settings of the count, as one Excel
// workbook written through the platform.
#include <filesystem>

#include "core/grains/grain_csv.h"
#include "file/sample_csv.h"
#include "ui/control_ids.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"
#include "ui/utf8_path.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

using platform::FileDialogFlags;

// The dialog's own overwrite prompt would ask about the name as typed, not the ".xlsx"
// file really written, so the export asks itself.
constexpr FileDialogFlags kExportFlags =
    FileDialogFlags::kPathMustExist | FileDialogFlags::kHideReadOnly;

// "a.bmp" gives "a.xlsx", beside the picture.
std::string WorkbookNameFor(const std::string& picture) {
  if (picture.empty()) return {};
  std::filesystem::path path = NativePath(picture);
  path.replace_extension(".xlsx");
  return Utf8Path(path);
}

}  // namespace

platform::WorkbookRequest MainDialog::WorkbookOfGrains() {
  platform::WorkbookRequest request;
  // The picture's path names the input, as the batch tool's rows name theirs.
  // The details' columns come only with details, as in the batch tool's CSV.
  const file::DetailColumns columns =
      sampleDetails_.Empty() ? file::DetailColumns::kNone : file::DetailColumns::kAtTheEnd;
  request.samples =
      file::SampleCsvHeader(columns) + file::SampleCsvLine({.input = imagePath,
                                                            .picture = imagePath,
                                                            .count = countOfGrains_,
                                                            .error = {},
                                                            .figures = &grains_->sample,
                                                            .details = &sampleDetails_},
                                                           columns);
  request.grains = GrainCsvInShownOrder();
  request.settings.background = state_.background.color;
  request.settings.chalk = state_.chalk.color;
  request.settings.chalkThresholds = state_.chalk;
  request.settings.tolerance = state_.tolerance;
  request.settings.grains.dotsPerInch = loadedDotsPerInch_;
  return request;
}

void MainDialog::OnExportWorkbook() {
  if (!grains_) return;
  const std::optional<platform::FileChoice> choice =
      platform_.ShowFileDialog({platform::FileDialogKind::kSaveAs, WorkbookNameFor(imagePath),
                                texts::kFilterWorkbook, kExportFlags});
  if (!choice) return;
  const std::string target = choice->extension.empty() ? choice->path + ".xlsx" : choice->path;
  if (Exists(target) &&
      !platform_.AskYesNo(platform_.GbkFromUtf8(target) + std::string(texts::kAskReplaceFile))) {
    return;
  }
  // A table of many objects takes a while to pack.
  EnterBusy();
  const file::WriteOutcome outcome = platform_.WriteWorkbook(WorkbookOfGrains(), target);
  LeaveBusy();
  // A pick armed meanwhile keeps its pointer.
  if (state_.pickMode == core::PickMode::kBackgroundArmed) {
    platform_.SetCursorShape(platform::CursorShape::kBackgroundPick);
  } else if (state_.pickMode == core::PickMode::kChalkArmed) {
    platform_.SetCursorShape(platform::CursorShape::kChalkPick);
  }
  if (outcome != file::WriteOutcome::kWritten) {
    platform_.ShowMessage(std::string(texts::kMsgCannotSaveWorkbook) +
                          platform_.GbkFromUtf8(target));
    return;
  }
  platform_.ShowMessage(std::string(texts::kMsgWorkbookExported) + platform_.GbkFromUtf8(target));
}

}  // namespace tessivar::ui
