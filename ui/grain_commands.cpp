// The grain results of a count: the grain-by-grain analysis of the picture as loaded,
// its sample line, the marks over the picture and the grain table with its export.
#include <filesystem>
#include <span>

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

std::optional<core::GrainAnalysis> MainDialog::GrainAnalysisOfPicture(
    core::LabelPixels labelPixels) const {
  const core::PixelView picture{loadedPicture_.Pixels(), loadedPicture_.Width(),
                                loadedPicture_.Height()};
  core::GrainOptions options;
  options.dotsPerInch = loadedDotsPerInch_;
  options.labelPixels = labelPixels;
  return core::AnalyzeGrains(picture, state_.background, state_.tolerance, state_.chalk, options);
}

void MainDialog::AnalyseGrains() {
  ClearGrainResults();
  // The marks are boxes: no label map (four bytes a pixel) is needed, one bit a pixel is.
  grains_ = GrainAnalysisOfPicture(core::LabelPixels::kNo);
  if (grains_) {
    grainResults_.emplace(*grains_);
    if (platform_.ShowGrains(
            GrainViewOf(*grainResults_, kExportGrainsCommand, kExportWorkbookCommand))) {
      platform_.SetText(kGrainSampleLine, SampleLine(grains_->sample));
      platform_.EnableControl(kGrainTableButton, true);
      return;
    }
  }
  // Never a silently empty line.
  ClearGrainResults();
  platform_.ShowMessage(texts::kMsgGrainsOutOfMemory);
}

void MainDialog::ClearGrainResults() {
  countOfGrains_.reset();
  if (!grains_) return;
  // The window lets go of the records before they go.
  if (grainResults_) {
    (void)platform_.ShowGrains({});
    platform_.SetText(kGrainSampleLine, {});
    platform_.EnableControl(kGrainTableButton, false);
  }
  grainResults_.reset();
  grains_.reset();
}

void MainDialog::OnGrainTable() {
  if (!grains_) return;
  // A table of millions of rows takes a moment to lay out.
  EnterBusy();
  platform_.ShowGrainTable();
  LeaveBusy();
  // An armed pick keeps its pointer.
  if (state_.pickMode == core::PickMode::kBackgroundArmed) {
    platform_.SetCursorShape(platform::CursorShape::kBackgroundPick);
  } else if (state_.pickMode == core::PickMode::kChalkArmed) {
    platform_.SetCursorShape(platform::CursorShape::kChalkPick);
  }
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
  if (file::ReplaceFileContents(NativePath(target), GrainCsvInShownOrder()) !=
      file::WriteOutcome::kWritten) {
    platform_.ShowMessage(std::string(texts::kMsgCannotSaveGrains) + platform_.GbkFromUtf8(target));
    return;
  }
  platform_.ShowMessage(std::string(texts::kMsgGrainsExported) + platform_.GbkFromUtf8(target));
}

std::string MainDialog::GrainCsvInShownOrder() {
  // The batch tool's --grains rows, the picture's path naming the input, in the order
  // the table shows them.
  const std::string input = core::grains::CsvField(imagePath);
  std::string csv = core::grains::GrainCsvHeader();
  for (const std::int32_t number : platform_.GrainTableOrder()) {
    const std::size_t index = static_cast<std::size_t>(number) - 1;
    if (number < 1 || index >= grains_->objects.size()) continue;
    csv += core::grains::GrainCsvRows(input, std::span(grains_->objects).subspan(index, 1));
  }
  return csv;
}

}  // namespace tessivar::ui
