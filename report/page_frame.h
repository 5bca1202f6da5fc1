// The frame every report page shares: the report's font, millimetres in device units,
// the body of the page and the footer with the page number.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tessivar::report {

enum class FontWeight { kNormal, kBold };

// The window's Song-style face (AR PL UMing) at `points`.
QFont ReportFont(double points, FontWeight weight = FontWeight::kNormal);

class PageFrame {
 public:
  // The paint rectangle of `device` (inside its margins) is the page.
  PageFrame(QPainter& painter, QPagedPaintDevice& device);

  // Device units per millimetre.
  double Mm() const { return unitsPerMm_; }
  // The page above the footer, in device units.
  QRectF Body() const;
  // The footer of page `page` (from 1) of `pages`, with `caption` on its left.
  void DrawFooter(int page, int pages, const QString& caption);
  // Starts the next page; false when the device cannot.
  bool NextPage();

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  double unitsPerMm_;
};

}  // namespace tessivar::report
