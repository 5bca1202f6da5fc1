#include "platform/qt/picture_loader.h"

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

#include "core/vector_clones.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/qt/bmp_reader.h"
#include "platform/qt/bmp_size_check.h"
#include "platform/qt/regular_file.h"

namespace tessivar::platform::qt {
namespace {

PictureLoad Failure(const QString& path, const QString& reason) {
  return {std::nullopt, QStringLiteral("Cannot load the picture \"%1\": %2.").arg(path, reason)};
}

QString TooLarge(std::int64_t width, std::int64_t height) {
  return QStringLiteral("it is too large (%1 x %2 pixels; at most %3 pixels are accepted)")
      .arg(width)
      .arg(height)
      .arg(kMaxPicturePixels);
}

const QString kNoMemory = QStringLiteral("there is not enough memory for it");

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
QString CheckBmpLayout(const BmpLayout& layout, std::int64_t fileSize) {
  if (!WithinPixelLimit(layout.width, layout.height)) {
    return TooLarge(layout.width, layout.height);
  }
  if (layout.declaredBytes > fileSize) {
    return QStringLiteral(
               "the file ends before its pixel rows (the header declares %1 bytes, "
               "the file has %2)")
        .arg(layout.declaredBytes)
        .arg(fileSize);
  }
  const std::int64_t runLengthBytes = std::max<std::int64_t>(fileSize - layout.pixelStart, 0);
  if (layout.pixelData == BmpPixelData::kRunLength &&
      layout.width * layout.height > runLengthBytes * kMaxPixelsPerRunLengthByte) {
    return QStringLiteral(
               "its %1 bytes of run-length data cannot hold the %2 x %3 pixels its header "
               "declares")
        .arg(runLengthBytes)
        .arg(layout.width)
        .arg(layout.height);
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

enum class Unwritten {
  kMayRemain,  // the decoder may leave pixels unwritten: they must read as zero
  kNone,       // the decoder writes every pixel
};

// The one place where a failed allocation of the canvas buffer turns into an outcome.
// A fresh buffer is zeroed; a spare one too, unless the decoder overwrites it whole.
std::optional<std::vector<core::ColorWord>> AllocatePixels(std::int64_t width, std::int64_t height,
                                                           std::vector<core::ColorWord>& spare,
                                                           Unwritten unwritten) {
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (spare.capacity() >= count) {
    spare.resize(count);
    if (unwritten == Unwritten::kMayRemain) std::fill(spare.begin(), spare.end(), 0u);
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

// Rows converted a band at a time, so the conversion never holds a third full copy.
constexpr int kConversionBandRows = 64;

void ToColorWords(const QImage& image, std::vector<core::ColorWord>& pixels) {
  const bool direct =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  auto out = pixels.begin();
  for (int top = 0; top < image.height(); top += kConversionBandRows) {
    const int rows = std::min(kConversionBandRows, image.height() - top);
    // Straight (not premultiplied) alpha keeps every colour channel as decoded.
    const QImage band =
        direct ? QImage()
               : image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rows; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(direct ? image.constScanLine(top + y)
                                                             : band.constScanLine(y));
      out = std::transform(row, row + image.width(), out, ToColorWord);
    }
  }
}

// Everything one load works with.
struct Load {
  QImageReader& reader;
  QSize size;  // rows counted as positive whatever their order; invalid when unknown
  QImage::Format format;
  Unwritten unwritten;
  LoadOptions& options;
};

struct Decoded {
  std::optional<core::PictureCanvas> canvas;
  QString error;  // the reason, when decoding failed
  std::optional<double> dotsPerInch{};
};

// A new image's resolution, which Qt leaves where a file records none.
int DefaultDotsPerMetre() {
  static const int kDefault = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  return kDefault;
}

// The resolution a decoded image carries. Where a file records none, Qt leaves a new
// image's default (the screen's, 96 dpi), so that value counts as none. Files store
// whole dots per metre: the count nearest to a whole dpi stands for that dpi.
std::optional<double> RecordedDotsPerInch(int perMetre) {
  constexpr double kMetresPerInch = 0.0254;
  if (perMetre <= 0 || perMetre == DefaultDotsPerMetre()) return std::nullopt;
  const double dpi = perMetre * kMetresPerInch;
  const double whole = std::round(dpi);
  return std::lround(whole / kMetresPerInch) == perMetre ? whole : dpi;
}

std::optional<double> RecordedDotsPerInch(const QImage& image) {
  return RecordedDotsPerInch(image.dotsPerMeterX());
}

// Qt's reason for a failed read, never empty.
QString ReadError(const QImageReader& reader) {
  const QString reason = reader.errorString();
  return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

// Takes `memory` from the gate, if any: without waiting while the spare buffer is
// held, or once it has been given back.
bool EnterGate(LoadOptions& options, const PictureMemory& memory) {
  MemoryGate* gate = options.memoryGate;
  if (gate == nullptr || gate->TryEnter(memory)) return true;
  options.spare = {};
  return gate->Enter(memory);
}

std::int64_t CanvasBytes(QSize size) {
  return std::int64_t{size.width()} * size.height() * std::int64_t{sizeof(core::ColorWord)};
}

std::int64_t ImageBytes(QSize size, QImage::Format format) {
  const std::int64_t bits = QImage::toPixelFormat(format).bitsPerPixel();
  return (size.width() * bits + 31) / 32 * 4 * size.height();
}

// A decoded image of any format, copied into a new canvas.
std::optional<core::PictureCanvas> ToCanvas(QImage image, std::vector<core::ColorWord>& spare) {
  std::optional<std::vector<core::ColorWord>> pixels =
      AllocatePixels(image.width(), image.height(), spare, Unwritten::kNone);
  if (!pixels) return std::nullopt;
  ToColorWords(image, *pixels);
  const std::int32_t width = image.width();
  const std::int32_t height = image.height();
  image = QImage();  // the decoded copy goes before the canvas takes the words over
  return core::PictureCanvas::FromPixels(width, height, std::move(*pixels));
}

// Decodes a 32-bit picture straight into the canvas's own buffer and turns the pixels
// into colour words in place, so a picture costs one buffer instead of two.
Decoded DecodeInPlace(Load& load) {
  if (!EnterGate(load.options, {CanvasBytes(load.size), 0})) return {};
  std::optional<std::vector<core::ColorWord>> pixels =
      AllocatePixels(load.size.width(), load.size.height(), load.options.spare, load.unwritten);
  if (!pixels) return {};
  auto* bits = reinterpret_cast<uchar*>(pixels->data());
  QImage target(bits, load.size.width(), load.size.height(), load.size.width() * 4, load.format);
  if (!load.reader.read(&target)) return {std::nullopt, ReadError(load.reader)};
  const std::optional<double> dotsPerInch = RecordedDotsPerInch(target);
  if (target.constBits() != bits || target.size() != load.size || target.format() != load.format) {
    pixels.reset();  // the decoder made an image of its own
    return {ToCanvas(std::move(target), load.options.spare), QString(), dotsPerInch};
  }
  target = QImage();
  ToColorWordsInPlace(pixels->data(), pixels->size());
  return {
      core::PictureCanvas::FromPixels(load.size.width(), load.size.height(), std::move(*pixels)),
      QString(), dotsPerInch};
}

// Any other picture: Qt decodes into an image of its own format, zeroed beforehand so
// that pixels the decoder skips read as index 0 or black; then it is converted.
Decoded DecodeAndConvert(Load& load) {
  QImage image;
  if (load.size.isValid() && load.format != QImage::Format_Invalid) {
    if (!EnterGate(load.options, {CanvasBytes(load.size), ImageBytes(load.size, load.format)})) {
      return {};
    }
    image = QImage(load.size, load.format);
    if (image.isNull()) return {};
    image.fill(0);
  }
  if (!load.reader.read(&image)) return {std::nullopt, ReadError(load.reader)};
  if (!WithinPixelLimit(image.width(), image.height())) {
    return {std::nullopt, TooLarge(image.width(), image.height())};
  }
  if (!load.size.isValid() &&
      !EnterGate(load.options,
                 {CanvasBytes(image.size()), ImageBytes(image.size(), image.format())})) {
    return {};
  }
  const std::optional<double> dotsPerInch = RecordedDotsPerInch(image);
  return {ToCanvas(std::move(image), load.options.spare), QString(), dotsPerInch};
}

Decoded Decode(Load& load) {
  if (load.size.isValid() &&
      (load.format == QImage::Format_RGB32 || load.format == QImage::Format_ARGB32)) {
    return DecodeInPlace(load);
  }
  return DecodeAndConvert(load);
}

// The reader's size with the rows of a top-down BMP, which Qt reports as a negative
// height, counted as positive.
QSize DeclaredSize(const QImageReader& reader) {
  const QSize size = reader.size();
  return {size.width(), size.height() < 0 ? -size.height() : size.height()};
}

std::optional<BmpLayout> PeekBmpLayout(CheckedFileDevice& device) {
  const QByteArray head = device.peek(static_cast<qint64>(kBmpHeaderBytes));
  return ReadBmpLayout({reinterpret_cast<const std::uint8_t*>(head.constData()),
                        static_cast<std::size_t>(head.size())});
}

// Why a decoded picture cannot be used, or nothing.
QString FailureAfterDecoding(const CheckedFileDevice& device, bool isBmp, const Decoded& decoded) {
  // A picture read in part is never measured, whatever the decoder made of it.
  if (!device.ReadFailure().isEmpty()) return device.ReadFailure();
  if (!decoded.error.isEmpty()) {
    return QStringLiteral("it cannot be decoded (%1)").arg(decoded.error);
  }
  // Qt's BMP decoder stops quietly where the data ends; the rest would be unwritten.
  if (isBmp && device.AskedBeyondEnd()) {
    return QStringLiteral(
               "the file ends before its pixel rows (the decoder needed more than "
               "its %1 bytes)")
        .arg(device.size());
  }
  if (!decoded.canvas) return kNoMemory;
  return {};
}

// The start of the file, up to the bytes ReadBmpLayout needs.
struct FileHead {
  std::array<std::uint8_t, kBmpHeaderBytes> bytes{};
  std::size_t size = 0;
  QString failure;  // why it could not be read, or empty
};

FileHead ReadHead(const RegularFile& file, const ReadAt& readAt) {
  FileHead head;
  head.size = static_cast<std::size_t>(std::min<std::int64_t>(file.Size(), kBmpHeaderBytes));
  if (const std::optional<ReadFault> fault =
          ReadFully(readAt, file.Descriptor(), 0, reinterpret_cast<char*>(head.bytes.data()),
                    static_cast<std::int64_t>(head.size))) {
    head.failure = DescribeReadFault(*fault, file.Size());
  }
  return head;
}

// A BMP our own reader takes, whose header passed the loader's checks: its rows go
// straight into the canvas, in bands when threads are lent.
PictureLoad LoadOwnBmp(const QString& path, const RegularFile& file, const BmpLayout& layout,
                       LoadOptions& options) {
  const std::int64_t width = layout.width;
  const std::int64_t height = layout.height;
  if (!EnterGate(options, {width * height * std::int64_t{sizeof(core::ColorWord)}, 0})) {
    return Failure(path, kNoMemory);
  }
  std::optional<std::vector<core::ColorWord>> pixels =
      AllocatePixels(width, height, options.spare, Unwritten::kNone);
  if (!pixels) return Failure(path, kNoMemory);
  if (const std::optional<ReadFault> fault =
          ReadOwnBmp(layout, file.Descriptor(), options.readAt, *pixels, options.bands)) {
    return Failure(path, DescribeReadFault(*fault, file.Size()));
  }
  // Where the header records 0, Qt keeps a new image's resolution, which counts as none
  // as 0 does.
  return {core::PictureCanvas::FromPixels(static_cast<std::int32_t>(width),
                                          static_cast<std::int32_t>(height), std::move(*pixels)),
          QString(), RecordedDotsPerInch(layout.dotsPerMetre)};
}

}  // namespace

bool WithinPixelLimit(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

PictureLoad LoadPicture(const QString& path, std::vector<core::ColorWord> spare) {
  return LoadPicture(path, LoadOptions{.spare = std::move(spare)});
}

PictureLoad LoadPicture(const QString& path, LoadOptions options) {
  RaiseQtAllocationLimit();
  QString reason;
  const std::optional<RegularFile> file = RegularFile::Open(path, reason);
  if (!file) return Failure(path, reason);
  if (options.bmpDecoder == BmpDecoder::kOwnWhereItCan) {
    const FileHead head = ReadHead(*file, options.readAt);
    if (!head.failure.isEmpty()) return Failure(path, head.failure);
    const std::optional<BmpLayout> own = ReadBmpLayout({head.bytes.data(), head.size});
    if (own && IsOwnBmp(*own)) {
      reason = CheckBmpLayout(*own, file->Size());
      if (!reason.isEmpty()) return Failure(path, reason);
      return LoadOwnBmp(path, *file, *own, options);
    }
  }
  CheckedFileDevice device(file->Descriptor(), file->Size(), options.readAt);
  device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  const std::optional<BmpLayout> layout = PeekBmpLayout(device);
  if (layout) reason = CheckBmpLayout(*layout, file->Size());
  if (!device.ReadFailure().isEmpty()) return Failure(path, device.ReadFailure());
  if (!reason.isEmpty()) return Failure(path, reason);

  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  const bool uncompressedBmp = layout && layout->pixelData == BmpPixelData::kUncompressed;
  Load load{reader, DeclaredSize(reader), reader.imageFormat(),
            uncompressedBmp ? Unwritten::kNone : Unwritten::kMayRemain, options};
  if (!device.ReadFailure().isEmpty()) return Failure(path, device.ReadFailure());
  if (load.size.isValid() && !WithinPixelLimit(load.size.width(), load.size.height())) {
    return Failure(path, TooLarge(load.size.width(), load.size.height()));
  }
  // Asked before the read: afterwards the reader probes again, at the end of the file.
  const bool isBmp = reader.format() == "bmp";
  device.ForgetEndRequests();
  Decoded decoded = Decode(load);
  if (const QString failure = FailureAfterDecoding(device, isBmp, decoded); !failure.isEmpty()) {
    return Failure(path, failure);
  }
  return {std::move(decoded.canvas), QString(), decoded.dotsPerInch};
}

}  // namespace tessivar::platform::qt
