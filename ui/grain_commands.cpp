// The grain results of a count: the grain-by-grain analysis of the picture as loaded,
// its sample line, the marks over the picture and the grain table with its export.
#include <filesystem>

#include "core/grains/grain_csv.h"
#include "file/replace_file.h"
#include "ui/control_ids.h"
#include "ui/grain_display.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"
#include "ui/utf8_path.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

using platform::FileDialogFlags;

// The dialog's own overwrite prompt would ask about the name as typed, not the ".csv"
// file really written, so the export asks itself.
constexpr FileDialogFlags kExportFlags =
    FileDialogFlags::kPathMustExist | FileDialogFlags::kHideReadOnly;

// "a.bmp" gives "a.grains.csv", beside the picture.
std::string ExportNameFor(const std::string& picture) {
  if (picture.empty()) return {};
  const std::filesystem::path path = NativePath(picture);
  return Utf8Path(path.parent_path() / (path.stem().u8string() + u8".grains.csv"));
}

}  // namespace

std::optional<core::GrainAnalysis> MainDialog::GrainAnalysisOfPicture() const {
  const core::PixelView picture{loadedPicture_.Pixels(), loadedPicture_.Width(),
                                loadedPicture_.Height()};
  core::GrainOptions options;
  options.dotsPerInch = loadedDotsPerInch_;
  return core::AnalyzeGrains(picture, state_.background, state_.tolerance, state_.chalk, options);
}

void MainDialog::AnalyseGrains() {
  grains_ = GrainAnalysisOfPicture();
  if (!grains_) {
    ClearGrainResults();
    return;
  }
  // The marks are boxes: the label map (four bytes a pixel) is not kept.
  std::vector<std::uint32_t>().swap(grains_->labels);
  platform_.SetText(kGrainSampleLine, SampleLine(grains_->sample));
  platform::GrainView view = GrainViewOf(*grains_, kExportGrainsCommand);
  view.workbookText = std::string(texts::kButtonExportWorkbook);
  view.workbookCommand = kExportWorkbookCommand;
  platform_.ShowGrains(view);
  platform_.EnableControl(kGrainTableButton, true);
}

void MainDialog::ClearGrainResults() {
  countOfGrains_.reset();
  if (!grains_) return;
  grains_.reset();
  platform_.SetText(kGrainSampleLine, {});
  platform_.ShowGrains({});
  platform_.EnableControl(kGrainTableButton, false);
}

void MainDialog::OnGrainTable() {
  if (grains_) platform_.ShowGrainTable();
}

void MainDialog::OnExportGrains() {
  if (!grains_) return;
  const std::optional<platform::FileChoice> choice =
      platform_.ShowFileDialog({platform::FileDialogKind::kSaveAs, ExportNameFor(imagePath),
                                texts::kFilterGrains, kExportFlags});
  if (!choice) return;
  const std::string target = choice->extension.empty() ? choice->path + ".csv" : choice->path;
  if (Exists(target) &&
      !platform_.AskYesNo(platform_.GbkFromUtf8(target) + std::string(texts::kAskReplaceFile))) {
    return;
  }
  // The batch tool's --grains rows, the picture's path naming the input.
  const std::string csv =
      core::grains::GrainCsvHeader() +
      core::grains::GrainCsvRows(core::grains::CsvField(imagePath), grains_->objects);
  if (file::ReplaceFileContents(NativePath(target), csv) != file::WriteOutcome::kWritten) {
    platform_.ShowMessage(std::string(texts::kMsgCannotSaveGrains) + platform_.GbkFromUtf8(target));
  }
}

}  // namespace tessivar::ui
