// A colour swatch: a sunken frame whose interior the program fills. Nothing remembers
// the fill for long: a repaint of the window that the system forces shows the plain
// swatch again, until the next fill.
#pragma once

#include <QColor>
#include <QFrame>
#include <optional>

#include "core/color_word.h"

namespace tessivar::platform::qt {

class Swatch : public QFrame {
  Q_OBJECT

 public:
  explicit Swatch(QWidget* parent = nullptr);

  // Fills the interior from (1, 1) to its far edges with `color`.
  void Fill(core::ColorWord color);
  // Drops the fill, as a system repaint does.
  void Forget();
  std::optional<QColor> FillColor() const { return fill_; }
  // The filled part in widget coordinates.
  QRect FillRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> fill_;
};

}  // namespace tessivar::platform::qt
