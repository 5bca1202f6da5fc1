#include "app/measure/input_files.h"

#include <optional>

#include "app/measure/byte_names.h"
#include "file/stored_picture_path.h"
#include "platform/qt/regular_file.h"

namespace tessivar::measure {
namespace {

QString PictureFailure(const QString& name, const QString& reason) {
  return QStringLiteral("Cannot load the picture \"%1\": %2.").arg(name, reason);
}

}  // namespace

std::filesystem::path NativePath(const QString& name) {
  return std::filesystem::path(NameBytes(name));
}

platform::qt::PictureLoad LoadNamedPicture(const QString& name, platform::qt::LoadOptions options) {
  if (QtCanOpenByName(name)) return platform::qt::LoadPicture(name, std::move(options));
  // Refused as the loader refuses: a FIFO or device is never opened.
  QString reason;
  const std::optional<platform::qt::RegularFile> file =
      platform::qt::RegularFile::OpenNative(NameBytes(name), reason);
  if (!file) return {std::nullopt, PictureFailure(name, reason)};
  const QString alias = QStringLiteral("/proc/self/fd/%1").arg(file->Descriptor());
  platform::qt::PictureLoad load = platform::qt::LoadPicture(alias, std::move(options));
  load.error.replace(alias, name);
  return load;
}

QString StoredPicturePath(const QString& analysisFile, const QString& stored) {
  // The analysis file is made absolute first, so a relative stored path comes out absolute.
  return NameFromBytes(
      file::StoredPicturePath(NativePath(AbsoluteName(analysisFile)), NativePath(stored)).native());
}

}  // namespace tessivar::measure
