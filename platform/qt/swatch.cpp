#include "platform/qt/swatch.h"

#include <QPainter>

namespace tessivar::platform::qt {

Swatch::Swatch(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
}

void Swatch::Fill(core::ColorWord color) {
  fill_ = QColor(static_cast<int>(core::Lo(color)), static_cast<int>(core::Mid(color)),
                 static_cast<int>(core::Hi(color)));
  repaint(FillRect());
}

void Swatch::Forget() {
  fill_.reset();
  update();
}

QRect Swatch::FillRect() const {
  // Row 0 and column 0 of the interior keep the window colour.
  return contentsRect().adjusted(1, 1, 0, 0);
}

void Swatch::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!fill_) return;
  QPainter painter(this);
  painter.fillRect(FillRect(), *fill_);
}

}  // namespace tessivar::platform::qt
