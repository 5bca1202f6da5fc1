// The panel of the grain annotation: the picture's name, the sample's figures and the
// colour key, in the first corner of the picture that hides no object, or in a band
// of its own below the picture where every corner would.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include "core/grains/grain_analysis.h"

namespace tessivar::annotation {

class AnnotationPanel {
 public:
  // `lines`, shown as they are under `title`, in a face `pixels` tall.
  AnnotationPanel(const QString& title, const QStringList& lines, int pixels);

  QSize Size() const { return size_; }
  int Margin() const { return padding_; }

  // Draws the panel with its top-left corner at `at`.
  void Draw(QPainter& painter, QPoint at) const;

 private:
  int Gap() const { return metrics_.averageCharWidth(); }
  int KeyWidth() const;
  void DrawKey(QPainter& painter, int x, int baseline) const;

  QFont font_;
  QFontMetrics metrics_;
  QStringList lines_;
  int padding_ = 0;
  QSize size_;
};

// Where the panel goes: its top-left corner, and the rows added below the picture for it
// (0 when a corner of the picture holds it).
struct PanelPlace {
  QPoint at;
  int extraRows = 0;
};

// The first corner (top left, top right, bottom left, bottom right) where the panel
// covers no object pixel of `analysis` (which needs its labels), else a band below.
PanelPlace PlacePanel(const core::GrainAnalysis& analysis, const AnnotationPanel& panel);

}  // namespace tessivar::annotation
