#include "platform/qt/picture_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <new>
#include <vector>

#include "core/vector_clones.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/qt/bmp_size_check.h"

namespace tessivar::platform::qt {
namespace {

// Enough of the file to hold any BMP info header field the size check reads.
constexpr qint64 kHeaderPeekBytes = 64;

PictureLoad Failure(const QString& path, const QString& reason) {
  return {std::nullopt, QStringLiteral("Cannot load the picture \"%1\": %2.").arg(path, reason)};
}

QString TooLarge(std::int64_t width, std::int64_t height) {
  return QStringLiteral("it is too large (%1 x %2 pixels; at most %3 pixels are accepted)")
      .arg(width)
      .arg(height)
      .arg(kMaxPicturePixels);
}

bool FitsInMemory(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

// Qt's own cap on a decoded image, in MiB, raised so that every picture within
// kMaxPicturePixels decodes, even at 64 bits per pixel.
void RaiseQtAllocationLimit() {
  static const bool raised = [] {
    constexpr std::int64_t kMiB = 1024 * 1024;
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 8 / kMiB));
    return true;
  }();
  static_cast<void>(raised);
}

// The BMP header's own checks; an empty reason when the file may go to Qt.
QString CheckBmpHeader(QFile& file) {
  const QByteArray head = file.peek(kHeaderPeekBytes);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.constData());
  const std::optional<BmpLayout> layout =
      ReadBmpLayout({bytes, static_cast<std::size_t>(head.size())});
  if (!layout) return {};
  if (!FitsInMemory(layout->width, layout->height)) {
    return TooLarge(layout->width, layout->height);
  }
  if (layout->declaredBytes > file.size()) {
    return QStringLiteral(
               "the file ends before its pixel rows (the header declares %1 bytes, "
               "the file has %2)")
        .arg(layout->declaredBytes)
        .arg(file.size());
  }
  return {};
}

// Qt's 0xAARRGGBB as a colour word: red to bits 0-7, blue to 16-23, alpha dropped.
core::ColorWord ToColorWord(QRgb pixel) {
  return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// The same over a decoded buffer in place: a loop the compiler vectorises, built for
// AVX2 as well where the processor has it.
TESSIVAR_VECTOR_CLONES void ToColorWordsInPlace(core::ColorWord* words, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) words[i] = ToColorWord(words[i]);
}

// Large anonymous buffers are faulted in far faster, and unmapped with far fewer TLB
// shootdowns while other pictures are measured, in 2 MiB pages.
void AdviseHugePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  static_cast<void>(data);
  static_cast<void>(bytes);
#endif
}

// The one place where a failed allocation of the canvas buffer turns into an outcome.
// A spare buffer that is large enough is used as it is; its old contents are
// overwritten by the decoder.
std::optional<std::vector<core::ColorWord>> AllocatePixels(std::int32_t width, std::int32_t height,
                                                           std::vector<core::ColorWord>& spare) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (spare.capacity() >= count) {
    spare.resize(count);
    return std::move(spare);
  }
  spare = {};  // too small: give it back before the new buffer is taken
  std::vector<core::ColorWord> pixels;
  try {
    pixels.reserve(count);
    AdviseHugePages(pixels.data(), count * sizeof(core::ColorWord));
    pixels.resize(count);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return pixels;
}

void ToColorWords(const QImage& image, std::vector<core::ColorWord>& pixels) {
  auto out = pixels.begin();
  for (std::int32_t y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::int32_t x = 0; x < image.width(); ++x) *out++ = ToColorWord(row[x]);
  }
}

// A decoded image of any format, copied into a new canvas.
std::optional<core::PictureCanvas> ToCanvas(QImage image, std::vector<core::ColorWord>& spare) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
    // Straight (not premultiplied) alpha keeps every colour channel as decoded.
    image.convertTo(QImage::Format_ARGB32);
    if (image.isNull()) return std::nullopt;
  }
  std::optional<std::vector<core::ColorWord>> pixels =
      AllocatePixels(image.width(), image.height(), spare);
  if (!pixels) return std::nullopt;
  ToColorWords(image, *pixels);
  const std::int32_t width = image.width();
  const std::int32_t height = image.height();
  image = QImage();  // the decoded copy goes before the canvas takes the words over
  return core::PictureCanvas::FromPixels(width, height, std::move(*pixels));
}

struct Decoded {
  std::optional<core::PictureCanvas> canvas;
  QString error;  // the reason, when decoding itself failed
  std::optional<double> dotsPerInch{};
};

// The resolution the decoded file records. Where a file records none, Qt leaves a new
// image's default (the screen's, 96 dpi), so that value counts as none. Files store
// whole dots per metre: the count nearest to a whole dpi stands for that dpi.
std::optional<double> RecordedDotsPerInch(const QImage& image) {
  constexpr double kMetresPerInch = 0.0254;
  static const int kDefault = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  const int perMetre = image.dotsPerMeterX();
  if (perMetre <= 0 || perMetre == kDefault) return std::nullopt;
  const double dpi = perMetre * kMetresPerInch;
  const double whole = std::round(dpi);
  return std::lround(whole / kMetresPerInch) == perMetre ? whole : dpi;
}

// Qt's reason for a failed read, never empty.
QString ReadError(const QImageReader& reader) {
  const QString reason = reader.errorString();
  return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

// Decodes a 32-bit picture straight into the canvas's own buffer and turns the pixels
// into colour words in place, so a picture costs one buffer instead of two.
Decoded DecodeInPlace(QImageReader& reader, QSize size, QImage::Format format,
                      std::vector<core::ColorWord>& spare) {
  std::optional<std::vector<core::ColorWord>> pixels =
      AllocatePixels(size.width(), size.height(), spare);
  if (!pixels) return {};
  auto* bits = reinterpret_cast<uchar*>(pixels->data());
  QImage target(bits, size.width(), size.height(), size.width() * 4, format);
  if (!reader.read(&target)) return {std::nullopt, ReadError(reader)};
  const std::optional<double> dotsPerInch = RecordedDotsPerInch(target);
  if (target.constBits() != bits || target.size() != size || target.format() != format) {
    pixels.reset();  // the decoder made an image of its own
    return {ToCanvas(std::move(target), spare), QString(), dotsPerInch};
  }
  target = QImage();
  ToColorWordsInPlace(pixels->data(), pixels->size());
  return {core::PictureCanvas::FromPixels(size.width(), size.height(), std::move(*pixels)),
          QString(), dotsPerInch};
}

Decoded Decode(QImageReader& reader, std::vector<core::ColorWord>& spare) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  if (size.isValid() && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)) {
    return DecodeInPlace(reader, size, format, spare);
  }
  QImage image;
  if (!reader.read(&image)) return {std::nullopt, ReadError(reader)};
  const std::optional<double> dotsPerInch = RecordedDotsPerInch(image);
  return {ToCanvas(std::move(image), spare), QString(), dotsPerInch};
}

}  // namespace

PictureLoad LoadPicture(const QString& path, std::vector<core::ColorWord> spare) {
  RaiseQtAllocationLimit();
  QFile file(path);
  if (!QFileInfo::exists(path)) return Failure(path, QStringLiteral("the file does not exist"));
  if (!file.open(QIODevice::ReadOnly)) return Failure(path, file.errorString());
  if (const QString reason = CheckBmpHeader(file); !reason.isEmpty()) {
    return Failure(path, reason);
  }
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (const QSize size = reader.size();
      size.isValid() && !FitsInMemory(size.width(), size.height())) {
    return Failure(path, TooLarge(size.width(), size.height()));
  }
  Decoded decoded = Decode(reader, spare);
  if (!decoded.error.isEmpty()) {
    return Failure(path, QStringLiteral("it cannot be decoded (%1)").arg(decoded.error));
  }
  std::optional<core::PictureCanvas> canvas = std::move(decoded.canvas);
  if (!canvas) return Failure(path, QStringLiteral("there is not enough memory for it"));
  return {std::move(canvas), QString(), decoded.dotsPerInch};
}

}  // namespace tessivar::platform::qt
