#include "app/measure/grain_annotation.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/measure/annotation.h"
#include "app/measure/sample_text.h"
#include "interface_text/shown_text.h"

namespace tessivar::measure {
namespace {

using core::GrainAnalysis;
using core::GrainObject;
using core::ObjectStatus;

const QColor kChalkyColor(255, 84, 40);
const QColor kSoundColor(48, 214, 96);
const QColor kLeftOutColor(80, 156, 255);

// Ring width and text sizes grow with the picture, so that a scan shown whole on a screen
// still shows its rings and its panel.
int RingWidth(const GrainAnalysis& a) {
  return std::clamp(static_cast<int>(std::lround(std::max(a.width, a.height) / 1200.0)), 1, 6);
}
int NumberPixels(const GrainAnalysis& a) {
  const double byGrain = 0.35 * std::sqrt(static_cast<double>(a.sample.referenceArea));
  const double byPicture = std::max(a.width, a.height) / 150.0;
  return std::clamp(static_cast<int>(std::lround(std::max(byGrain, byPicture))), 11, 64);
}
int PanelPixels(const GrainAnalysis& a) {
  return std::clamp(static_cast<int>(std::lround(std::max(a.width, a.height) / 70.0)), 13, 96);
}

QFont AnnotationFont(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// One row of labels with every background pixel given the label of a labelled pixel at
// most `reach` to its left or right (the nearer one), 0 where there is none.
void SpreadAlongRow(const std::uint32_t* labels, std::int32_t width, int reach,
                    std::vector<std::uint32_t>& out) {
  out.assign(labels, labels + width);
  std::int32_t last = -reach - 1;
  std::vector<std::int32_t> distance(static_cast<std::size_t>(width), reach + 1);
  for (std::int32_t x = 0; x < width; ++x) {
    if (labels[x] != 0) {
      last = x;
      distance[static_cast<std::size_t>(x)] = 0;
    } else if (x - last <= reach) {
      out[static_cast<std::size_t>(x)] = labels[last];
      distance[static_cast<std::size_t>(x)] = x - last;
    }
  }
  last = width + reach + 1;
  for (std::int32_t x = width - 1; x >= 0; --x) {
    if (labels[x] != 0) {
      last = x;
    } else if (last - x <= reach && last - x < distance[static_cast<std::size_t>(x)]) {
      out[static_cast<std::size_t>(x)] = labels[last];
    }
  }
}

// Paints every background pixel within `reach` (in both directions, a square) of an
// object in that object's colour: a ring outside the object, so no grain pixel is hidden.
void DrawRings(QImage& image, const GrainAnalysis& a, int reach) {
  std::vector<QRgb> colors(a.objects.size() + 1);
  for (std::size_t i = 0; i < a.objects.size(); ++i)
    colors[i + 1] = StatusColor(a.objects[i]).rgb();
  const auto rows = static_cast<std::size_t>(2 * reach + 1);
  std::vector<std::vector<std::uint32_t>> spread(rows);
  const auto rowLabels = [&](std::int32_t y) {
    return a.labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width);
  };
  const auto slot = [&](std::int32_t y) -> std::vector<std::uint32_t>& {
    return spread[static_cast<std::size_t>(y + reach) % rows];
  };
  for (std::int32_t y = 0; y < std::min(reach, a.height); ++y) {
    SpreadAlongRow(rowLabels(y), a.width, reach, slot(y));
  }
  for (std::int32_t y = 0; y < a.height; ++y) {
    if (y + reach < a.height) SpreadAlongRow(rowLabels(y + reach), a.width, reach, slot(y + reach));
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* own = rowLabels(y);
    for (std::int32_t x = 0; x < a.width; ++x) {
      if (own[x] != 0) continue;
      for (int d = 0; d <= reach; ++d) {
        std::uint32_t label = 0;
        if (y - d >= 0) label = slot(y - d)[static_cast<std::size_t>(x)];
        if (label == 0 && y + d < a.height) label = slot(y + d)[static_cast<std::size_t>(x)];
        if (label != 0) {
          out[x] = colors[label];
          break;
        }
      }
    }
  }
}

// Text in a colour with a dark edge, readable on the dark card and on the grains.
void DrawOutlinedText(QPainter& painter, QPointF at, const QString& text, const QFont& font,
                      const QColor& color) {
  QPainterPath path;
  path.addText(at, font, text);
  painter.strokePath(path, QPen(QColor(0, 0, 0, 220), std::max(2.0, font.pixelSize() / 6.0),
                                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, color);
}

QString NumberText(const GrainObject& object) {
  if (object.status == ObjectStatus::kCluster) {
    return QStringLiteral("%1×%2").arg(object.number).arg(object.estimatedGrains);
  }
  return QString::number(object.number);
}

// Every object's number beside its box (right of it, or left where the picture ends);
// specks go unnumbered, as dust.
void DrawNumbers(QPainter& painter, const GrainAnalysis& a, int ring) {
  const QFont font = AnnotationFont(NumberPixels(a));
  const QFontMetrics metrics(font);
  for (const GrainObject& object : a.objects) {
    if (object.status == ObjectStatus::kSpeck) continue;
    const QString text = NumberText(object);
    const int textWidth = metrics.horizontalAdvance(text);
    double x = object.box.right + ring + 2;
    if (x + textWidth > a.width) x = object.box.left - ring - 2 - textWidth;
    x = std::clamp<double>(x, 0, std::max(0, a.width - textWidth));
    const double middle = (object.box.top + object.box.bottom) / 2.0;
    const double baseline = std::clamp<double>(middle + metrics.ascent() / 2.0, metrics.ascent(),
                                               std::max(metrics.ascent(), a.height));
    DrawOutlinedText(painter, {x, baseline}, text, font, StatusColor(object));
  }
}

// The object pixels a box would cover.
std::int64_t CoveredPixels(const GrainAnalysis& a, const QRect& box) {
  const QRect inside = box.intersected(QRect(0, 0, a.width, a.height));
  std::int64_t covered = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const std::uint32_t* row =
        a.labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width);
    for (int x = inside.left(); x <= inside.right(); ++x) covered += row[x] != 0;
  }
  return covered;
}

// The lines in the interface language.
QStringList ShownLines(QStringList lines) {
  for (QString& line : lines) line = interface_text::Shown(line);
  return lines;
}

// The panel: the picture's name, the sample's figures and the colour key, laid out
// before the picture is drawn, so the picture can be given room for it.
class Panel {
 public:
  Panel(const GrainAnalysis& a, const QString& title)
      : font_(AnnotationFont(PanelPixels(a))),
        metrics_(font_),
        lines_(ShownLines(SamplePanelLines(a.sample))) {
    lines_.prepend(title);
    int width = 0;
    for (const QString& line : lines_) width = std::max(width, metrics_.horizontalAdvance(line));
    width = std::max(width, KeyWidth());
    padding_ = metrics_.lineSpacing() / 2;
    size_ = QSize(width + 2 * padding_,
                  metrics_.lineSpacing() * static_cast<int>(lines_.size() + 1) + 2 * padding_);
  }

  QSize Size() const { return size_; }
  int Margin() const { return padding_; }

  void Draw(QPainter& painter, QPoint at) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(QRect(at, size_), padding_ / 2.0, padding_ / 2.0);
    painter.setFont(font_);
    int baseline = at.y() + padding_ + metrics_.ascent();
    for (int i = 0; i < lines_.size(); ++i, baseline += metrics_.lineSpacing()) {
      painter.setPen(i == 0 ? QColor(255, 230, 140) : QColor(255, 255, 255));
      painter.drawText(at.x() + padding_, baseline, lines_[i]);
    }
    DrawKey(painter, at.x() + padding_, baseline);
  }

 private:
  static constexpr std::size_t kKeys = 3;
  static QString Key(std::size_t k) {
    static const QString keys[kKeys] = {QStringLiteral("垩白粒"), QStringLiteral("无垩白粒"),
                                        QStringLiteral("未计")};
    return interface_text::Shown(keys[k]);
  }
  static QColor KeyColor(std::size_t k) {
    const QColor colors[kKeys] = {kChalkyColor, kSoundColor, kLeftOutColor};
    return colors[k];
  }
  int Gap() const { return metrics_.averageCharWidth(); }
  int KeyWidth() const {
    int width = 0;
    for (std::size_t k = 0; k < kKeys; ++k) {
      width += metrics_.ascent() + Gap() / 2 + metrics_.horizontalAdvance(Key(k)) + 2 * Gap();
    }
    return width;
  }
  void DrawKey(QPainter& painter, int x, int baseline) const {
    const int swatch = metrics_.ascent();
    for (std::size_t k = 0; k < kKeys; ++k) {
      painter.fillRect(QRect(x, baseline - swatch, swatch, swatch), KeyColor(k));
      x += swatch + Gap() / 2;
      painter.setPen(QColor(255, 255, 255));
      painter.drawText(x, baseline, Key(k));
      x += metrics_.horizontalAdvance(Key(k)) + 2 * Gap();
    }
  }

  QFont font_;
  QFontMetrics metrics_;
  QStringList lines_;
  int padding_ = 0;
  QSize size_;
};

// Where the panel goes: the first corner (top left, top right, bottom left, bottom
// right) that hides no object pixel, else the emptiest one; and the rows added below the
// picture for it where every corner would hide part of a grain.
struct PanelPlace {
  QPoint at;
  int extraRows = 0;
};

PanelPlace PlacePanel(const GrainAnalysis& a, const Panel& panel) {
  const QSize size = panel.Size();
  const int margin = panel.Margin();
  const int right = std::max(margin, a.width - size.width() - margin);
  const int bottom = std::max(margin, a.height - size.height() - margin);
  const QPoint corners[] = {{margin, margin}, {right, margin}, {margin, bottom}, {right, bottom}};
  for (const QPoint& corner : corners) {
    if (CoveredPixels(a, QRect(corner, size)) == 0) return {corner, 0};
  }
  // Every corner hides some grain: the panel gets a band of its own below the picture.
  return {{margin, a.height + margin}, size.height() + 2 * margin};
}

// "a.bmp" from "…/a.bmp.grains.png".
QString TitleOf(const QString& path) {
  QString name = QFileInfo(path).fileName();
  const QString suffix = QStringLiteral(".grains.png");
  if (name.endsWith(suffix)) name.chop(suffix.size());
  return name;
}

}  // namespace

QColor StatusColor(const GrainObject& object) {
  if (object.status != ObjectStatus::kGrain) return kLeftOutColor;
  return object.chalky ? kChalkyColor : kSoundColor;
}

QString WriteGrainAnnotation(const core::PictureCanvas& loaded, const GrainAnalysis& analysis,
                             const QString& path) {
  const Panel panel(analysis, TitleOf(path));
  const PanelPlace place = PlacePanel(analysis, panel);
  QImage image = CanvasImage(loaded, place.extraRows, qRgb(24, 24, 24));
  if (image.isNull()) {
    return QStringLiteral("Cannot write the annotated picture \"%1\": not enough memory.")
        .arg(path);
  }
  const int ring = RingWidth(analysis);
  DrawRings(image, analysis, ring);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawNumbers(painter, analysis, ring);
    panel.Draw(painter, place.at);
  }
  return SaveAnnotationImage(image, path);
}

}  // namespace tessivar::measure
