/*
 * Measures the text lines and the colour key once, in the constructor, and later draws both from
 * the same font metrics, so the measured size and the drawn content agree. PlacePanel needs only
 * that size and the analysis's labels: it tries the corners in turn and counts the labelled pixels
 * under each. Its answer also tells the caller how many rows the picture needs before the panel
 * can be drawn.
 */
#include "annotation/annotation_panel.h"

#include <algorithm>
#include <array>

#include "annotation/annotation_font.h"
#include "annotation/status_colours.h"
#include "interface_text/shown_text.h"

namespace tessivar::annotation {
namespace {

struct Key {
  const char* text;
  MarkKind kind;
};

constexpr std::array kKeys = {Key{"垩白粒", MarkKind::kChalkyGrain},
                              Key{"无垩白粒", MarkKind::kSoundGrain},
                              Key{"未计", MarkKind::kLeftOut}};

QString KeyText(const Key& key) {
  return interface_text::Shown(QString::fromUtf8(key.text));
}

// The object pixels a box would cover.
std::int64_t CoveredPixels(const core::GrainAnalysis& a, const QRect& box) {
  // Clipping keeps the reads inside the labels when the panel is larger than the picture. QRect's
  // bottom and right are inclusive, hence the <= in both loops; an empty intersection runs
  // neither.
  const QRect inside = box.intersected(QRect(0, 0, a.width, a.height));
  std::int64_t covered = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const std::uint32_t* row =
        a.labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width);
    for (int x = inside.left(); x <= inside.right(); ++x) covered += row[x] != 0;
  }
  return covered;
}

}  // namespace

AnnotationPanel::AnnotationPanel(const QString& title, const QStringList& lines, int pixels)
    : font_(AnnotationFont(pixels)), metrics_(font_), lines_(lines) {
  lines_.prepend(title);
  int width = 0;
  for (const QString& line : lines_) width = std::max(width, metrics_.horizontalAdvance(line));
  width = std::max(width, KeyWidth());
  padding_ = metrics_.lineSpacing() / 2;
  // One line spacing for each text line and one more for the key: a title and five figure lines at
  // spacing 20 and padding 10 give 7 × 20 + 20 = 160 pixels.
  size_ = QSize(width + 2 * padding_,
                metrics_.lineSpacing() * static_cast<int>(lines_.size() + 1) + 2 * padding_);
}

void AnnotationPanel::Draw(QPainter& painter, QPoint at) const {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 200));
  painter.drawRoundedRect(QRect(at, size_), padding_ / 2.0, padding_ / 2.0);
  painter.setFont(font_);
  int baseline = at.y() + padding_ + metrics_.ascent();
  for (int i = 0; i < lines_.size(); ++i, baseline += metrics_.lineSpacing()) {
    painter.setPen(i == 0 ? QColor(255, 230, 140) : QColor(255, 255, 255));
    painter.drawText(at.x() + padding_, baseline, lines_[i]);
  }
  // The loop has left the baseline one line below the last text, in the row the size reserves for
  // the key.
  DrawKey(painter, at.x() + padding_, baseline);
}

int AnnotationPanel::KeyWidth() const {
  int width = 0;
  for (const Key& key : kKeys) {
    // These steps mirror DrawKey's; changing one without the other lets the key outgrow the panel
    // or leaves it too wide.
    width += metrics_.ascent() + Gap() / 2 + metrics_.horizontalAdvance(KeyText(key)) + 2 * Gap();
  }
  return width;
}

void AnnotationPanel::DrawKey(QPainter& painter, int x, int baseline) const {
  const int swatch = metrics_.ascent();
  for (const Key& key : kKeys) {
    painter.fillRect(QRect(x, baseline - swatch, swatch, swatch), MarkColour(key.kind));
    x += swatch + Gap() / 2;
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(x, baseline, KeyText(key));
    x += metrics_.horizontalAdvance(KeyText(key)) + 2 * Gap();
  }
}

PanelPlace PlacePanel(const core::GrainAnalysis& a, const AnnotationPanel& panel) {
  const QSize size = panel.Size();
  const int margin = panel.Margin();
  // Without the max, a picture 300 wide with a panel 400 wide and a margin of 10 would give -110;
  // here the right corner falls back to the left margin.
  const int right = std::max(margin, a.width - size.width() - margin);
  const int bottom = std::max(margin, a.height - size.height() - margin);
  const QPoint corners[] = {{margin, margin}, {right, margin}, {margin, bottom}, {right, bottom}};
  for (const QPoint& corner : corners) {
    if (CoveredPixels(a, QRect(corner, size)) == 0) return {corner, 0};
  }
  // Every corner hides some grain: the panel gets a band of its own below the picture.
  return {{margin, a.height + margin}, size.height() + 2 * margin};
}

}  // namespace tessivar::annotation
