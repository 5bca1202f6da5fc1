#include "report/first_page.h"

#include <cmath>

#include "report/escaped_name.h"
#include "report/figure_rows.h"
#include "report/histogram.h"
#include "report/numbered_picture.h"
#include "report/page_frame.h"
#include "report/report_texts.h"
#include "report/scale_bar.h"

namespace tessivar::report {
namespace {

using texts::Q;

constexpr double kHeaderMm = 14;
constexpr double kInfoLineMm = 5;
constexpr double kSettingsMm = 9;
constexpr double kGapMm = 3;
constexpr double kScaleBarMm = 7;
constexpr double kResultMm = 13;
constexpr double kFigureRowMm = 5.2;
constexpr double kFiguresTitleMm = 6;
constexpr double kHistogramMm = 52;
constexpr double kKeyMm = 5;
constexpr double kSignatureMm = 14;

// Lays blocks out top to bottom inside the page body.
class Column {
 public:
  Column(QPainter& painter, const QRectF& body, double mm)
      : painter_(painter), body_(body), mm_(mm), top_(body.top()) {}

  QPainter& Painter() { return painter_; }
  double Mm() const { return mm_; }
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

void DrawHeader(Column& column, const ReportContent& content) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kHeaderMm);
  painter.setFont(ReportFont(16, FontWeight::kBold));
  painter.drawText(block.adjusted(0, 0, 0, -3 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                   content.programName + ' ' + Q(texts::kTitle));
  painter.setFont(ReportFont(8.5));
  const QRectF right = block.adjusted(0, 0, 0, -3 * mm);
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
  if (content.dotsPerInch && *content.dotsPerInch > 0) {
    const double mmPerPixel = 25.4 / *content.dotsPerInch;
    text += Q("（%1 × %2 mm，%3 dpi）")
                .arg(size.width() * mmPerPixel, 0, 'f', 1)
                .arg(size.height() * mmPerPixel, 0, 'f', 1)
                .arg(*content.dotsPerInch, 0, 'g', 6);
  }
  return text;
}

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

// A detail on one line: line ends and other control characters as spaces.
QString OneLine(const std::string& text) {
  QString line = QString::fromStdString(text);
  for (QChar& c : line) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  return line;
}

// The sample's details, two to a line and the notes on one of their own; nothing where
// none was given.
void DrawDetails(Column& column, const file::SampleDetails& details) {
  if (details.Empty()) return;
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const double labelWidth = 20 * mm;
  const auto pair = [&](std::string_view leftLabel, const std::string& left,
                        std::string_view rightLabel, const std::string& right) {
    const QRectF line = column.Take(kInfoLineMm);
    const double half = line.width() / 2;
    DrawLabelled(painter, QRectF(line.left(), line.top(), half - 3 * mm, line.height()), labelWidth,
                 Q(leftLabel), OneLine(left));
    DrawLabelled(painter, QRectF(line.left() + half, line.top(), half, line.height()), labelWidth,
                 Q(rightLabel), OneLine(right));
  };
  painter.setFont(ReportFont(9));
  pair(texts::kSampleId, details.sampleId, texts::kVariety, details.variety);
  pair(texts::kLot, details.lot, texts::kOperator, details.operatorName);
  if (!details.notes.empty()) {
    DrawLabelled(painter, column.Take(kInfoLineMm), labelWidth, Q(texts::kNotes),
                 OneLine(details.notes));
  }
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

// The lines of sample details the header takes.
int DetailLines(const file::SampleDetails& details) {
  if (details.Empty()) return 0;
  return details.notes.empty() ? 2 : 3;
}

double AbovePictureMm(const ReportContent& content) {
  return kHeaderMm + (3 + DetailLines(content.details)) * kInfoLineMm + kSettingsMm + kGapMm;
}

double BelowPictureMm(const ReportContent& content) {
  double below = kGapMm + kResultMm + kSignatureMm;
  if (content.counted) {
    below += content.grains != nullptr
                 ? kGapMm + kFiguresTitleMm + 5 * kFigureRowMm + kGapMm + kHistogramMm
                 : kFiguresTitleMm;
  }
  return below;
}

// The picture the page shows: the numbered outlines of a grain analysis, or the picture
// with its outlines as shown.
const QImage& ShownPicture(const ReportContent& content) {
  return content.grains != nullptr && !content.outlined.isNull() ? content.outlined
                                                                 : content.picture;
}

// The picture's size on the page, in mm, in a room of `widthMm` by `heightMm` less the
// lines under it; empty where it does not fit.
QSizeF PictureSizeMm(const ReportContent& content, double widthMm, double heightMm,
                     double linesMm) {
  const QImage& picture = ShownPicture(content);
  if (picture.isNull() || heightMm <= linesMm) return {};
  return QSizeF(picture.size()).scaled(QSizeF(widthMm, heightMm - linesMm), Qt::KeepAspectRatio);
}

bool Numbered(const ReportContent& content) {
  return content.counted && content.grains != nullptr && !content.outlined.isNull();
}

bool NumbersFit(const ReportContent& content, const QSizeF& sizeMm) {
  return Numbered(content) && !sizeMm.isEmpty() &&
         NumbersReadable(*content.grains, sizeMm.width() / content.outlined.width());
}

// The lines under the picture: the scale bar, and for numbered outlines their key.
double LinesMm(const ReportContent& content) {
  return kScaleBarMm + (Numbered(content) ? kKeyMm : 0);
}

// The picture as large as fits in `heightMm` (less the lines under it), centred; the
// column moves on by the height used. Where its numbers are too small here, the key's
// line says that the numbered picture has them.
void DrawPicture(Column& column, const ReportContent& content, double heightMm) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF room = column.Peek(heightMm);
  const QSizeF sizeMm = PictureSizeMm(content, room.width() / mm, heightMm, LinesMm(content));
  // A page too small for the other blocks gets no picture rather than one drawn upwards.
  if (sizeMm.isEmpty()) return;
  const bool numbers = NumbersFit(content, sizeMm);
  const QRectF target(room.left() + (room.width() - sizeMm.width() * mm) / 2, room.top(),
                      sizeMm.width() * mm, sizeMm.height() * mm);
  if (Numbered(content)) {
    DrawNumberedPicture(painter, target, content.outlined, *content.grains, mm, numbers);
  } else {
    painter.drawImage(target, content.picture);
  }
  painter.setPen(QPen(Qt::black, 0.2 * mm));
  painter.drawRect(target);
  DrawScaleBar(painter, target,
               QRectF(target.left(), target.bottom() + 1 * mm, target.width(), 5 * mm), mm,
               content.pictureSize, content.dotsPerInch);
  if (Numbered(content)) {
    const QRectF keyLine(room.left(), target.bottom() + kScaleBarMm * mm, room.width(),
                         kKeyMm * mm);
    const double keyEnd = DrawOutlineKey(painter, keyLine, mm);
    if (!numbers) {
      painter.setFont(ReportFont(7.5));
      painter.drawText(keyLine.adjusted(keyEnd - keyLine.left(), 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(texts::kNumbersOverleaf));
    }
  }
  column.Take(sizeMm.height() + LinesMm(content));
}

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

bool LengthsInMm(const core::GrainAnalysis& analysis) {
  return analysis.sample.meanLengthMm.has_value();
}

void DrawHistograms(Column& column, const core::GrainAnalysis& analysis, double chalkyShare) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kHistogramMm);
  const double half = (block.width() - 8 * mm) / 2;
  const double cut = 100.0 * chalkyShare;
  DrawHistogram(painter, QRectF(block.left(), block.top(), half, block.height()),
                ChalkShareHistogram(analysis),
                {Q(texts::kChalkShareHistogram), Q(texts::kChalkShare), cut,
                 Q(texts::kChalkyCut).arg(QString::number(cut, 'g', 4))},
                mm);
  const bool inMm = LengthsInMm(analysis);
  const QString unit = inMm ? QStringLiteral("mm") : Q(texts::kPixels);
  DrawHistogram(painter, QRectF(block.left() + half + 8 * mm, block.top(), half, block.height()),
                LengthHistogram(analysis, inMm),
                {Q(texts::kLengthHistogram) + Q("（") + unit + Q("）"),
                 Q(texts::kLength) + Q("（") + unit + Q("）"),
                 std::nullopt,
                 {}},
                mm);
}

// A line to sign the report on, and its date, at the foot of the page.
void DrawSignature(Column& column) {
  QPainter& painter = column.Painter();
  const double mm = column.Mm();
  const QRectF block = column.Take(kSignatureMm);
  const QRectF line(block.left(), block.bottom() - 7 * mm, block.width(), 6 * mm);
  painter.setFont(ReportFont(9));
  const auto signLine = [&](double left, double right, const QString& label) {
    const double labelWidth = painter.fontMetrics().horizontalAdvance(label) + 2 * mm;
    painter.drawText(QRectF(left, line.top(), labelWidth, line.height()),
                     Qt::AlignLeft | Qt::AlignBottom, label);
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    painter.drawLine(QPointF(left + labelWidth, line.bottom()), QPointF(right, line.bottom()));
    painter.setPen(QPen(Qt::black));
  };
  signLine(line.left(), line.left() + line.width() * 0.6, Q(texts::kSignature) + Q("："));
  signLine(line.left() + line.width() * 0.66, line.right(), Q(texts::kDate) + Q("："));
}

}  // namespace

bool NumbersOnFirstPage(const ReportContent& content, const QSizeF& bodyMm) {
  const double room = bodyMm.height() - AbovePictureMm(content) - BelowPictureMm(content);
  return NumbersFit(content, PictureSizeMm(content, bodyMm.width(), room, LinesMm(content)));
}

void DrawFirstPage(QPainter& painter, const QRectF& body, double unitsPerMm,
                   const ReportContent& content) {
  Column column(painter, body, unitsPerMm);
  DrawHeader(column, content);
  DrawInfo(column, content);
  DrawDetails(column, content.details);
  DrawSettings(column, content);
  column.Take(kGapMm);
  DrawPicture(column, content, column.RoomMm() - BelowPictureMm(content));
  column.Take(kGapMm);
  DrawResult(column, content);
  if (content.counted && content.grains == nullptr) DrawNoGrainAnalysis(column);
  if (content.counted && content.grains != nullptr) {
    column.Take(kGapMm);
    DrawFigures(column, content.grains->sample);
    column.Take(kGapMm);
    DrawHistograms(column, *content.grains, content.chalkyShare);
  }
  // The signature at the foot of the page, wherever the blocks above ended.
  column.Take(std::max(0.0, column.RoomMm() - kSignatureMm));
  DrawSignature(column);
}

}  // namespace tessivar::report
