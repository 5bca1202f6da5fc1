// An image format only the tests know, whose decoder reports success having written
// the upper half of the rows alone, as a faulty decoder plugin of the system's could.
// A file is "HALFROWS" followed by nothing; its picture is 8 x 6 pixels of 32 bits.
#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace {

constexpr char kMagic[] = "HALFROWS";
constexpr int kWidth = 8;
constexpr int kHeight = 6;
// The colour of the rows that are written: 0xFFRRGGBB.
constexpr QRgb kWritten = 0xFF204060u;

bool HoldsHalfRows(QIODevice* device) {
  return device != nullptr && device->isReadable() &&
         device->peek(sizeof kMagic - 1) == QByteArray(kMagic);
}

class HalfRowsHandler : public QImageIOHandler {
 public:
  bool canRead() const override {
    if (!HoldsHalfRows(device())) return false;
    setFormat("halfrows");
    return true;
  }

  // Into the image it is given when that has the size and format, as Qt's own
  // decoders do, so the caller's buffer keeps whatever the lower rows held.
  bool read(QImage* image) override {
    if (!HoldsHalfRows(device())) return false;
    device()->read(sizeof kMagic - 1);
    if (image->size() != QSize(kWidth, kHeight) || image->format() != QImage::Format_RGB32) {
      *image = QImage(kWidth, kHeight, QImage::Format_RGB32);
    }
    for (int y = 0; y < kHeight / 2; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
      std::fill(row, row + kWidth, kWritten);
    }
    return true;
  }

  bool supportsOption(ImageOption option) const override {
    return option == Size || option == ImageFormat;
  }

  QVariant option(ImageOption option) const override {
    if (option == Size) return QSize(kWidth, kHeight);
    if (option == ImageFormat) return QImage::Format_RGB32;
    return {};
  }
};

}  // namespace

class HalfRowsPlugin : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "half_rows.json")

 public:
  Capabilities capabilities(QIODevice* device, const QByteArray& format) const override {
    if (format == "halfrows") return CanRead;
    return format.isEmpty() && HoldsHalfRows(device) ? CanRead : Capabilities();
  }

  QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
    auto* handler = new HalfRowsHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
  }
};

#include "half_rows_plugin.moc"
