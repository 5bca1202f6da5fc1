// The sample details: the box that asks for them (from their button, and before Print),
// and the file that keeps them beside the analysis file (NAME.sample.json beside
// NAME.tvr), written when Save writes the analysis file and read when Open file reads it.
#include <array>

#include "file/sample_details.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"
#include "ui/sample_texts.h"
#include "ui/texts.h"
#include "ui/utf8_path.h"

namespace tessivar::ui {
namespace {

struct DetailField {
  platform::ControlId id;
  std::string file::SampleDetails::*member;
};

constexpr std::array kDetailFields = {
    DetailField{kSampleIdField, &file::SampleDetails::sampleId},
    DetailField{kVarietyField, &file::SampleDetails::variety},
    DetailField{kLotField, &file::SampleDetails::lot},
    DetailField{kOperatorField, &file::SampleDetails::operatorName},
    DetailField{kNotesField, &file::SampleDetails::notes},
};

// A field's text as a detail may hold it: no zero byte, at most kMaxSampleDetailBytes,
// cut where a character starts.
std::string Fitted(std::string text) {
  std::erase(text, '\0');
  if (text.size() <= file::kMaxSampleDetailBytes) return text;
  std::size_t end = file::kMaxSampleDetailBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

bool MainDialog::AskSampleDetails() {
  std::map<platform::ControlId, std::string> fields;
  for (const DetailField& field : kDetailFields) fields[field.id] = sampleDetails_.*field.member;
  const std::optional<std::map<platform::ControlId, std::string>> answered =
      platform_.RunFormBox(SampleDetailsBoxTemplate(), fields);
  if (!answered) return false;
  for (const DetailField& field : kDetailFields) {
    const auto found = answered->find(field.id);
    if (found != answered->end()) sampleDetails_.*field.member = Fitted(found->second);
  }
  return true;
}

void MainDialog::OnSampleDetails() {
  (void)AskSampleDetails();
}

void MainDialog::SaveSampleDetails(const std::string& analysisFile) {
  const std::string path = Utf8Path(file::SampleDetailsPathFor(NativePath(analysisFile)));
  // A file of details that no longer hold is replaced too, so an Open file after this
  // Save never brings back details the operator took away.
  if (sampleDetails_.Empty() && !Exists(path)) return;
  if (file::WriteSampleDetailsFile(NativePath(path), sampleDetails_) !=
      file::WriteOutcome::kWritten) {
    platform_.ShowMessage(std::string(texts::kMsgCannotSaveFile) + platform_.GbkFromUtf8(path));
  }
}

void MainDialog::LoadSampleDetails(const std::string& analysisFile) {
  const std::string path = Utf8Path(file::SampleDetailsPathFor(NativePath(analysisFile)));
  file::SampleDetailsFile read = file::ReadSampleDetailsFile(NativePath(path));
  sampleDetails_ = std::move(read.details);
  if (read.outcome == file::SampleDetailsRead::kRefused) {
    platform_.ShowMessage(std::string(texts::kMsgCannotReadSampleDetails) +
                          platform_.GbkFromUtf8(path));
  }
}

}  // namespace tessivar::ui
