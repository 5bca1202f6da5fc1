// A file named on the program's command line, as a file manager names the file a user
// double-clicked: opened by the command its dialog would have answered.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "file/extension_rules.h"
#include "ui/main_dialog.h"
#include "ui/utf8_path.h"

namespace tessivar::ui {
namespace {

// The file dialogs answer with a full path, and Save later offers it again, so a name
// given from the working folder is made absolute; one that cannot be is kept as given.
std::string FullPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(NativePath(path), error);
  return error || full.empty() ? path : Utf8Path(full.lexically_normal());
}

// Any case, as the batch tool tells them apart: "RUN.TVR" goes to Open file, which then
// refuses its extension exactly as it refuses that name chosen in its dialog.
bool NamesAnalysisFile(std::string_view extension) {
  return std::ranges::equal(extension, file::kAnalysisExtension, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

void MainDialog::OpenGivenFile(const std::string& path) {
  const std::string full = FullPath(path);
  const std::string extension = file::FileExtension(full);
  if (NamesAnalysisFile(extension)) {
    BeginOpenFile();
    OpenChosenFile({full, extension});
  } else {
    BeginOpenPicture();
    OpenChosenPicture(full);
  }
}

}  // namespace tessivar::ui
