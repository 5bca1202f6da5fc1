/*
 * Copies a canvas into an RGB32 image, encodes it as PNG in memory and hands the finished bytes
 * over to replace the target file. The saving functions report through their returned text: empty
 * means written, anything else is a message for the user. WriteAnnotation joins the steps for a
 * canvas that needs no additions.
 */
#include "app/measure/annotation.h"

#include <QBuffer>
#include <algorithm>
#include <string_view>

#include "app/measure/exit_guard.h"
#include "app/measure/input_files.h"
#include "file/replace_file.h"

namespace tessivar::measure {
namespace {

// Qt's PNG quality 80 is zlib's fastest level: a 12-megapixel annotation takes well under
// a second instead of several, and is about as small as with the default level.
constexpr int kPngQuality = 80;

}  // namespace

QImage CanvasImage(const core::PictureCanvas& canvas, int extraRows, QRgb fill) {
  QImage image(canvas.Width(), canvas.Height() + extraRows, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // The image starts uninitialised, so this loop and the next must together cover every row: with
  // 100 canvas rows and 20 extra, this one fills rows 100 to 119.
  for (int y = canvas.Height(); y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row, row + image.width(), fill);
  }
  for (std::int32_t y = 0; y < canvas.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = 0; x < canvas.Width(); ++x) {
      const core::ColorWord c = canvas.Get(x, y);
      // Lo, Mid and Hi supply red, green and blue, the order qRgb takes; swapping Lo and Hi would
      // exchange red and blue.
      row[x] = qRgb(static_cast<int>(core::Lo(c)), static_cast<int>(core::Mid(c)),
                    static_cast<int>(core::Hi(c)));
    }
  }
  return image;
}

QString SaveAnnotationImage(const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  // Encoding into memory first means a failure here leaves whatever is at `path` untouched.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", kPngQuality)) {
    return QStringLiteral("Cannot write the annotated picture \"%1\": it could not be encoded.")
        .arg(path);
  }
  file::WriteOutcome outcome;
  {
    // A signal now waits until the temporary file is renamed or removed.
    const UninterruptedSection section;
    // The view borrows `png`'s bytes, so `png` must outlive the call. Its length is passed
    // explicitly because PNG data contains zero bytes.
    outcome = file::ReplaceFileContents(
        NativePath(path), std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  }
  switch (outcome) {
    case file::WriteOutcome::kWritten:
      return {};
    case file::WriteOutcome::kLinkRefused:
      return QStringLiteral(
                 "The annotated picture \"%1\" was not written: the path goes through a symbolic "
                 "link owned by another user.")
          .arg(path);
    case file::WriteOutcome::kCannotCreate:
    case file::WriteOutcome::kWriteFailed:
      break;
  }
  // Failing to create the file and failing to write it share this general message.
  return QStringLiteral("Cannot write the annotated picture \"%1\".").arg(path);
}

QString WriteAnnotation(const core::PictureCanvas& canvas, const QString& path) {
  const QImage image = CanvasImage(canvas);
  if (image.isNull()) {
    return QStringLiteral("Cannot write the annotated picture \"%1\": not enough memory.")
        .arg(path);
  }
  return SaveAnnotationImage(image, path);
}

}  // namespace tessivar::measure
