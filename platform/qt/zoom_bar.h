// The small zoom control beside the picture: zoom out, the zoom in per cent, zoom in,
// fit and 1:1. Its buttons take no focus, so the keys stay with the window.
#pragma once

#include <QLabel>
#include <QWidget>

namespace tessivar::platform::qt {

class ZoomBar : public QWidget {
  Q_OBJECT

 public:
  // `labels`: the texts of zoom out, zoom in, fit and 1:1, separated by '|'.
  ZoomBar(const QString& labels, QWidget* parent = nullptr);

  // Shows `zoom` (screen pixels per picture pixel) in per cent.
  void ShowZoom(double zoom);
  QString ZoomText() const { return readout_->text(); }

 signals:
  void ZoomOutRequested();
  void ZoomInRequested();
  void FitRequested();
  void ActualSizeRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* readout_;
};

}  // namespace tessivar::platform::qt
