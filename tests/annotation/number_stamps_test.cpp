// Numbers laid in from glyphs rendered once: where they go, what they leave alone, and
// that the same number gives the same pixels whatever was drawn before.
#include "annotation/number_stamps.h"

#include <gtest/gtest.h>

#include <thread>

#include "annotation/annotation_font.h"

namespace tessivar::annotation {
namespace {

const QRgb kCard = qRgb(20, 20, 20);
const QRgb kRed = qRgb(255, 84, 40);

QImage Card(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kCard);
  return image;
}

TEST(NumberStamps, DrawTheNumberInItsColourOverADarkEdgeInsideItsBox) {
  const NumberStamps stamps(AnnotationFont(24), 2);
  const QSize size = stamps.Size(QStringLiteral("12×3"));
  ASSERT_FALSE(size.isEmpty());
  EXPECT_GT(size.width(), stamps.Size(QStringLiteral("12")).width());
  QImage image = Card(size.width() + 20, size.height() + 20);
  stamps.Draw(image, 10, 10, QStringLiteral("12×3"), kRed);
  const QRect box(QPoint(10, 10), size);
  int coloured = 0;
  int darkened = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (!box.contains(x, y)) {
        ASSERT_EQ(pixel, kCard) << x << "," << y;
        continue;
      }
      coloured += pixel == kRed;
      darkened += qRed(pixel) < qRed(kCard);
    }
  }
  // Four glyphs fully covered in places, each standing on a rim darker than the card.
  EXPECT_GT(coloured, 4 * 10);
  EXPECT_GT(darkened, 4 * 10);
  EXPECT_TRUE(stamps.Size(QString()).isEmpty());
  EXPECT_TRUE(stamps.Size(QStringLiteral("a")).isEmpty());
}

// Numbers at the picture's edges are cut there, and inside they are what they would be
// in a picture large enough to hold them.
TEST(NumberStamps, AreCutAtThePicturesEdges) {
  const NumberStamps stamps(AnnotationFont(30), 3);
  const QString text = QStringLiteral("4096");
  const QSize size = stamps.Size(text);
  QImage whole = Card(3 * size.width(), 3 * size.height());
  stamps.Draw(whole, size.width(), size.height(), text, kRed);
  for (const QPoint shift : {QPoint(-size.width() / 2, 0), QPoint(0, -size.height() / 2),
                             QPoint(size.width() / 2, size.height() / 3)}) {
    SCOPED_TRACE(::testing::Message() << shift.x() << "," << shift.y());
    QImage part = Card(size.width(), size.height());
    stamps.Draw(part, shift.x(), shift.y(), text, kRed);
    const QImage want =
        whole.copy(QRect(QPoint(size.width() - shift.x(), size.height() - shift.y()), size));
    EXPECT_EQ(part, want);
  }
  QImage far = Card(10, 10);
  stamps.Draw(far, 500, -500, text, kRed);
  EXPECT_EQ(far, Card(10, 10));
}

QImage Stamped(int pixels) {
  const NumberStamps stamps(AnnotationFont(pixels), std::max(1, pixels / 12));
  QImage image = Card(400, 120);
  stamps.Draw(image, 5, 5, QStringLiteral("1234567890"), kRed);
  stamps.Draw(image, 5, 60, QStringLiteral("57×8"), qRgb(80, 156, 255));
  return image;
}

// Glyph caches of other sizes, and of another thread, change nothing.
TEST(NumberStamps, GiveTheSamePixelsWhateverWasDrawnBefore) {
  const QImage first = Stamped(27);
  for (const int pixels : {11, 27, 64, 13}) {
    std::thread([pixels] { Stamped(pixels); }).join();
    Stamped(pixels + 1);
  }
  EXPECT_EQ(Stamped(27), first);
  QImage inThread;
  std::thread([&inThread] { inThread = Stamped(27); }).join();
  EXPECT_EQ(inThread, first);
}

}  // namespace
}  // namespace tessivar::annotation
