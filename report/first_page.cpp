/*
 * Draws the report's first page as a stack of blocks. Each block takes its height in millimetres
 * from a shared Column, which turns it into a rectangle in device units and moves its top edge
 * down, so the order of the calls in DrawFirstPage is the order on paper. The picture is the one
 * flexible block: the heights of what follows are added up first and it gets the rest. The blocks
 * here share the painter without saving its state, so each sets the font its text needs and leaves
 * a black pen for the next.
 */
#include "report/first_page.h"

#include <cmath>

#include "report/escaped_name.h"
#include "report/figure_rows.h"
#include "report/histogram.h"
#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

using texts::Q;

// Block heights in printed millimetres. DrawFirstPage adds up those below the picture, so a block
// that takes a different height must change there as well.
constexpr double kHeaderMm = 14;
constexpr double kInfoLineMm = 5;
constexpr double kSettingsMm = 9;
constexpr double kGapMm = 3;
constexpr double kScaleBarMm = 7;
constexpr double kResultMm = 13;
constexpr double kFigureRowMm = 5.2;
constexpr double kFiguresTitleMm = 6;
constexpr double kHistogramMm = 48;

// Lays blocks out top to bottom inside the page body.
class Column {
 public:
  // `body` is in device units and `mm` is the number of device units in a millimetre.
  Column(QPainter& painter, const QRectF& body, double mm)
      : painter_(painter), body_(body), mm_(mm), top_(body.top()) {}

  QPainter& Painter() { return painter_; }
  double Mm() const { return mm_; }
  // Negative once the blocks taken outgrow the body; DrawPicture then draws nothing.
  double RoomMm() const { return (body_.bottom() - top_) / mm_; }
  // The next `heightMm` of the page, full width, without moving on.
  QRectF Peek(double heightMm) const {
    return QRectF(body_.left(), top_, body_.width(), heightMm * mm_);
  }
  // The next `heightMm` of the page, full width.
  QRectF Take(double heightMm) {
    const QRectF block(body_.left(), top_, body_.width(), heightMm * mm_);
    top_ += heightMm * mm_;
    return block;
  }

 private:
  QPainter& painter_;
  QRectF body_;
  double mm_;
  double top_;
};

QString ProgramText(const ReportContent& content) {
  return content.programName + ' ' + content.programVersion;
}

// The lowest 3 mm of the block stay free of text for the rule, which runs 2 mm above the block's
// bottom edge.
void DrawHeader(Column& column, const ReportContent& content) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kHeaderMm);
  painter.setFont(ReportFont(16, FontWeight::kBold));
  painter.drawText(block.adjusted(0, 0, 0, -3 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                   content.programName + ' ' + Q(texts::kTitle));
  painter.setFont(ReportFont(8.5));
  const QRectF right = block.adjusted(0, 0, 0, -3 * mm);
  // The two small lines meet at the middle: the upper half is aligned to its bottom, the lower
  // half to its top.
  painter.drawText(QRectF(right.left(), right.top(), right.width(), right.height() / 2),
                   Qt::AlignRight | Qt::AlignBottom, ProgramText(content));
  painter.drawText(
      QRectF(right.left(), right.center().y(), right.width(), right.height() / 2),
      Qt::AlignRight | Qt::AlignTop,
      Q(texts::kMadeAt) + Q("：") + content.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  painter.setPen(QPen(Qt::black, 0.4 * mm));
  painter.drawLine(QPointF(block.left(), block.bottom() - 2 * mm),
                   QPointF(block.right(), block.bottom() - 2 * mm));
  painter.setPen(QPen(Qt::black));
}

QString SizeText(const ReportContent& content) {
  const QSize size = content.pictureSize;
  QString text =
      QStringLiteral("%1 × %2 %3").arg(size.width()).arg(size.height()).arg(Q(texts::kPixels));
  // Without a positive resolution the size stays in pixels alone, which also avoids dividing by
  // zero. At 300 dpi, 3000 pixels give 3000 × 25.4 / 300 = 254.0 mm.
  if (content.dotsPerInch && *content.dotsPerInch > 0) {
    const double mmPerPixel = 25.4 / *content.dotsPerInch;
    text += Q("（%1 × %2 mm，%3 dpi）")
                .arg(size.width() * mmPerPixel, 0, 'f', 1)
                .arg(size.height() * mmPerPixel, 0, 'f', 1)
                .arg(*content.dotsPerInch, 0, 'g', 6);
  }
  return text;
}

// A value too long for the line is cut in its middle, so the start of a file name and its
// extension both stay readable. The width is measured in the painter's current font, so the font
// must be set before the call.
void DrawLabelled(QPainter& painter, const QRectF& line, double labelWidth, const QString& label,
                  const QString& value) {
  painter.drawText(QRectF(line.left(), line.top(), labelWidth, line.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label + Q("："));
  painter.drawText(line.adjusted(labelWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(value, Qt::ElideMiddle,
                                                    static_cast<int>(line.width() - labelWidth)));
}

void DrawInfo(Column& column, const ReportContent& content) {
  QPainter& painter = column.Painter();
  const double labelWidth = 20 * column.Mm();
  painter.setFont(ReportFont(9));
  DrawLabelled(painter, column.Take(kInfoLineMm), labelWidth, Q(texts::kPicture),
               EscapedName(content.pictureName));
  DrawLabelled(painter, column.Take(kInfoLineMm), labelWidth, Q(texts::kPictureSize),
               SizeText(content));
  DrawLabelled(
      painter, column.Take(kInfoLineMm), labelWidth, Q(texts::kAnalysisFile),
      content.analysisFile.isEmpty() ? Q(texts::kNone) : EscapedName(content.analysisFile));
}

QString ComponentsText(const QColor& colour) {
  return QStringLiteral("%1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// "[swatch] R,G,B 5, 5, 5" after `label`, starting at `left`, and the thresholds when
// they differ from the colour.
void DrawColour(QPainter& painter, double left, double right, const QRectF& line, double mm,
                const QString& label, const QColor& colour,
                const std::optional<QColor>& thresholds = std::nullopt) {
  painter.drawText(QRectF(left, line.top(), 20 * mm, line.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label + Q("："));
  // The offsets are fixed: 20 mm of label, a 9 mm swatch and a 2.5 mm gap, so the text starts 31.5
  // mm from `left` and has what remains up to `right`.
  const QRectF swatch(left + 20 * mm, line.center().y() - 2.5 * mm, 9 * mm, 5 * mm);
  painter.fillRect(swatch, colour);
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawRect(swatch);
  QString text = QStringLiteral("R,G,B  ") + ComponentsText(colour);
  if (thresholds && *thresholds != colour) {
    text += Q("（") + Q(texts::kThresholds) + ' ' + ComponentsText(*thresholds) + Q("）");
  }
  const QRectF room(swatch.right() + 2.5 * mm, line.top(), right - swatch.right() - 2.5 * mm,
                    line.height());
  painter.drawText(
      room, Qt::AlignLeft | Qt::AlignVCenter,
      painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(room.width())));
}

void DrawSettings(Column& column, const ReportContent& content) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF line = column.Take(kSettingsMm);
  painter.setFont(ReportFont(9));
  // The chalk side may carry its thresholds too, so it gets the larger share.
  const double middle = line.left() + line.width() * 0.42;
  DrawColour(painter, line.left(), middle, line, mm, Q(texts::kBackgroundColour),
             content.background);
  DrawColour(painter, middle, line.right(), line, mm, Q(texts::kChalkColour), content.chalk,
             content.chalkThresholds);
}

// Draws the bar under the right end of the picture with its label to the left. The scale comes
// from `pictureSize`, not from the pixel size of `content.picture`, so an image of another
// resolution leaves the bar unchanged. Without a resolution there is no scale and no bar.
void DrawScaleBar(QPainter& painter, const QRectF& picture, double mm,
                  const ReportContent& content) {
  if (!content.dotsPerInch || *content.dotsPerInch <= 0 || content.pictureSize.width() <= 0) return;
  const double sampleMm = content.pictureSize.width() * 25.4 / *content.dotsPerInch;
  // For example, 3000 pixels at 300 dpi are 254 mm of sample; printed 127 mm wide, each printed mm
  // shows 2 mm. The limit of 40 printed mm covers 80 mm, ScaleBarLengthMm picks 50, and the bar is
  // 25 mm long.
  const double sampleMmPerPrintedMm = sampleMm / (picture.width() / mm);
  const double lengthMm = ScaleBarLengthMm(sampleMmPerPrintedMm, 40);
  const double barWidth = lengthMm / sampleMmPerPrintedMm * mm;
  const double y = picture.bottom() + 2.5 * mm;
  const QRectF bar(picture.right() - barWidth, y, barWidth, 1.2 * mm);
  painter.fillRect(bar, Qt::black);
  painter.setFont(ReportFont(8));
  painter.drawText(QRectF(bar.left() - 30 * mm, y - 1.5 * mm, 28 * mm, 4.5 * mm),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(lengthMm, 'g', 6) + QStringLiteral(" mm"));
}

// The picture as large as fits in `heightMm` (less the scale bar's line), centred; the
// column moves on by the height used, so the blocks below follow the picture closely.
void DrawPicture(Column& column, const ReportContent& content, double heightMm) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  // A page too small for the other blocks gets no picture rather than one drawn upwards.
  if (content.picture.isNull() || heightMm <= kScaleBarMm) return;
  // Peek and not Take, because the height used is known only after scaling. A 2:1 picture in a
  // room 170 mm wide and 107 mm high becomes 170 × 85 mm, and the column then moves on by 85 + 7
  // mm.
  const QRectF room = column.Peek(heightMm - kScaleBarMm);
  const QSizeF size = QSizeF(content.picture.size()).scaled(room.size(), Qt::KeepAspectRatio);
  const QRectF target(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                      size.height());
  painter.drawImage(target, content.picture);
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawRect(target);
  DrawScaleBar(painter, target, mm, content);
  column.Take(size.height() / mm + kScaleBarMm);
}

// There are three cases: a count shows its result line, a missing count without a reason shows a
// single note, and one with a reason puts that reason on a second line, wrapped to the block.
void DrawResult(Column& column, const ReportContent& content) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kResultMm);
  painter.setFont(ReportFont(9));
  painter.drawText(QRectF(block.left(), block.top(), 20 * mm, block.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(texts::kResult) + Q("："));
  const QRectF text = block.adjusted(20 * mm, 0, 0, 0);
  if (content.counted) {
    painter.setFont(ReportFont(12, FontWeight::kBold));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, content.resultLine);
    return;
  }
  const QString note = content.noCountReason.isEmpty()
                           ? Q(texts::kNoCount)
                           : Q(texts::kCountFailed) + '\n' + content.noCountReason;
  painter.setFont(ReportFont(9.5, FontWeight::kBold));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, note);
}

void DrawFigures(Column& column, const core::SampleFigures& figures) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const std::vector<FigureRow> rows = FigureRows(figures);
  const auto perColumn = static_cast<int>((rows.size() + 1) / 2);
  const QRectF block = column.Take(kFiguresTitleMm + perColumn * kFigureRowMm);
  painter.setFont(ReportFont(10, FontWeight::kBold));
  painter.drawText(QRectF(block.left(), block.top(), block.width(), kFiguresTitleMm * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(texts::kSampleFigures));
  painter.setFont(ReportFont(9));
  const double half = block.width() / 2;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto side = static_cast<int>(i) / perColumn;
    const auto line = static_cast<int>(i) % perColumn;
    const QRectF cell(block.left() + side * half,
                      block.top() + (kFiguresTitleMm + line * kFigureRowMm) * mm, half - 3 * mm,
                      kFigureRowMm * mm);
    // The shading goes by the line within a column, so the stripes run level across both.
    if (line % 2 == 0) painter.fillRect(cell, QColor(243, 244, 247));
    painter.drawText(cell.adjusted(1 * mm, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     rows[i].label);
    painter.drawText(cell.adjusted(0, 0, -1 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
                     rows[i].value);
  }
}

void DrawNoGrainAnalysis(Column& column) {
  QPainter& painter = column.Painter();
  painter.setFont(ReportFont(9));
  painter.drawText(column.Take(kFiguresTitleMm), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(texts::kNoGrainAnalysis));
}

// The sample's mean decides the unit for the whole length histogram, so its axis does not mix mm
// and pixels.
bool LengthsInMm(const core::GrainAnalysis& analysis) {
  return analysis.sample.meanLengthMm.has_value();
}

void DrawHistograms(Column& column, const core::GrainAnalysis& analysis) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kHistogramMm);
  const double half = (block.width() - 8 * mm) / 2;
  DrawHistogram(painter, QRectF(block.left(), block.top(), half, block.height()),
                ChalkShareHistogram(analysis), Q(texts::kChalkShareHistogram), mm);
  const bool inMm = LengthsInMm(analysis);
  const QString unit = inMm ? QStringLiteral("mm") : Q(texts::kPixels);
  DrawHistogram(painter, QRectF(block.left() + half + 8 * mm, block.top(), half, block.height()),
                LengthHistogram(analysis, inMm),
                Q(texts::kLengthHistogram) + Q("（") + unit + Q("）"), mm);
}

}  // namespace

// Picks the largest of 1, 2 or 5 times a power of ten that fits, which is at least about 40 % of
// the limit: a limit just under 5 gives 2. Both arguments must be above zero for the logarithm.
// With 0.5 and 40 the limit is 20 mm, the power is 10, and 2 × 10 just fits.
double ScaleBarLengthMm(double sampleMmPerPrintedMm, double longestPrintedMm) {
  const double longestSampleMm = longestPrintedMm * sampleMmPerPrintedMm;
  const double power = std::pow(10.0, std::floor(std::log10(longestSampleMm)));
  for (const double step : {5.0, 2.0, 1.0}) {
    // The tiny tolerance accepts a length that exceeds the limit only through rounding.
    if (step * power <= longestSampleMm * (1.0 + 1e-9)) return step * power;
  }
  return power;
}

void DrawFirstPage(QPainter& painter, const QRectF& body, double unitsPerMm,
                   const ReportContent& content) {
  Column column(painter, body, unitsPerMm);
  DrawHeader(column, content);
  DrawInfo(column, content);
  DrawSettings(column, content);
  column.Take(kGapMm);
  // `grains` may be null even when there is a count; it is dereferenced only past this test.
  const bool figures = content.counted && content.grains != nullptr;
  // The height of everything under the picture, with figures 3 + 13 + 3 + 6 + 5 × 5.2 + 3 + 48 =
  // 102 mm. It must match the Take calls further down, or the last blocks run over the foot of the
  // body or leave a gap there.
  double below = kGapMm + kResultMm;
  if (content.counted)
    below += figures ? kGapMm + kFiguresTitleMm + 5 * kFigureRowMm + kGapMm + kHistogramMm
                     : kFiguresTitleMm;
  DrawPicture(column, content, column.RoomMm() - below);
  column.Take(kGapMm);
  DrawResult(column, content);
  if (!content.counted) return;
  if (!figures) {
    DrawNoGrainAnalysis(column);
    return;
  }
  column.Take(kGapMm);
  DrawFigures(column, content.grains->sample);
  column.Take(kGapMm);
  DrawHistograms(column, *content.grains);
}

}  // namespace tessivar::report
