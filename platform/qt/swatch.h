// A colour swatch: a sunken frame whose interior the program fills, with the colour's
// red, green and blue numbers written in it. The fill stays across repaints, as the
// outlines do, so the colours in force are always on view.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <optional>

#include "core/color_word.h"

namespace tessivar::platform::qt {

class Swatch : public QFrame {
  Q_OBJECT

 public:
  explicit Swatch(QWidget* parent = nullptr);

  // Fills the interior from (1, 1) to its far edges with `color`.
  void Fill(core::ColorWord color);
  std::optional<QColor> FillColor() const { return fill_; }
  // The numbers written in the fill, "R,G,B"; empty before the first fill.
  QString Numbers() const;
  // The filled part in widget coordinates.
  QRect FillRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> fill_;
};

}  // namespace tessivar::platform::qt
