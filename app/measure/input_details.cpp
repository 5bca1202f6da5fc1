/*
 * Finds the sample details that belong to an input and writes them beside an analysis file. Both
 * directions get the path from file::SampleDetailsPathFor, so what WriteDetailsBeside stores is
 * where DetailsOfInput later looks.
 */
#include "app/measure/input_details.h"

#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"

namespace tessivar::measure {

InputDetails DetailsOfInput(const QString& input, bool isAnalysisFile,
                            const file::SampleInfo* info) {
  const std::string bytes = NameBytes(input);
  // A row in the list wins outright: the file beside the input is then not even opened, so a
  // damaged one causes no error.
  if (info != nullptr) {
    if (const file::SampleDetails* given = file::DetailsOf(*info, bytes)) return {*given, {}};
  }
  if (!isAnalysisFile) return {};
  const std::filesystem::path path = file::SampleDetailsPathFor(bytes);
  file::SampleDetailsFile kept = file::ReadSampleDetailsFile(path);
  switch (kept.outcome) {
    case file::SampleDetailsRead::kRead:
      return {std::move(kept.details), {}};
    // Having no details file is normal, so this gives neither details nor an error; a refused file
    // goes on to the message below.
    case file::SampleDetailsRead::kMissing:
      return {};
    case file::SampleDetailsRead::kRefused:
      break;
  }
  return {std::nullopt,
          QStringLiteral("The sample details file \"%1\" %2.")
              .arg(NameFromBytes(path.string()), QString::fromStdString(kept.reason))};
}

QString WriteDetailsBeside(const std::string& analysisFile, const file::SampleDetails& details) {
  const std::filesystem::path path = file::SampleDetailsPathFor(analysisFile);
  // A signal now waits until the temporary file is renamed or removed.
  const UninterruptedSection section;
  switch (file::WriteSampleDetailsFile(path, details)) {
    case file::WriteOutcome::kWritten:
      return {};
    case file::WriteOutcome::kLinkRefused:
      return QStringLiteral(
                 "The sample details file \"%1\" was not written: the path goes through a "
                 "symbolic link owned by another user.")
          .arg(NameFromBytes(path.string()));
    // Both failures share the general message after the switch; the refused link has its own
    // because the user can act on it.
    case file::WriteOutcome::kCannotCreate:
    case file::WriteOutcome::kWriteFailed:
      break;
  }
  return QStringLiteral("Cannot write the sample details file \"%1\".")
      .arg(NameFromBytes(path.string()));
}

}  // namespace tessivar::measure
