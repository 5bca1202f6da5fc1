#include "platform/qt/swatch.h"

#include <QPainter>

namespace tessivar::platform::qt {
namespace {

// The smallest text size tried before the numbers are written at whatever width.
constexpr int kSmallestPixelSize = 7;

// Black on a light fill, white on a dark one (perceived brightness, 0 to 255).
QColor TextColourOn(const QColor& fill) {
  const int brightness = (299 * fill.red() + 587 * fill.green() + 114 * fill.blue()) / 1000;
  return brightness >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// A plain sans face (the dialog's Song face draws its commas like full stops), made
// smaller until `text` fits `width`.
QFont FittingFont(const QString& text, int width, int startPixelSize) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  int size = startPixelSize;
  font.setPixelSize(size);
  while (size > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(--size);
  }
  return font;
}

}  // namespace

Swatch::Swatch(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
}

void Swatch::Fill(core::ColorWord color) {
  fill_ = QColor(static_cast<int>(core::Lo(color)), static_cast<int>(core::Mid(color)),
                 static_cast<int>(core::Hi(color)));
  repaint(FillRect());
}

QString Swatch::Numbers() const {
  if (!fill_) return {};
  return QStringLiteral("%1,%2,%3").arg(fill_->red()).arg(fill_->green()).arg(fill_->blue());
}

QRect Swatch::FillRect() const {
  // Row 0 and column 0 of the interior keep the window colour.
  return contentsRect().adjusted(1, 1, 0, 0);
}

void Swatch::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!fill_) return;
  QPainter painter(this);
  const QRect inside = FillRect();
  painter.fillRect(inside, *fill_);
  const QString numbers = Numbers();
  painter.setFont(FittingFont(numbers, inside.width() - 2, QFontInfo(font()).pixelSize()));
  painter.setPen(TextColourOn(*fill_));
  painter.drawText(inside, Qt::AlignCenter, numbers);
}

}  // namespace tessivar::platform::qt
