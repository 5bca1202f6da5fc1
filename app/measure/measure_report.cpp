#include "app/measure/measure_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "app/measure/byte_names.h"
#include "app/measure/exit_guard.h"
#include "core/result_line.h"
#include "file/replace_file.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"
#include "report/canvas_image.h"
#include "report/report_pdf.h"
#include "report/setting_colours.h"

namespace tessivar::measure {
namespace {

constexpr const char* kProgramName = "Tessivar";

// Why a kind of report was not written, each a whole text for the catalogs: a path that
// reads like a known word ("report") must never be taken for one.
struct PdfFailures {
  QString draw;
  QString write;
};

// Through the same atomic path as the analysis files: a failed write leaves any earlier
// file as it was.
QString WritePdf(const std::optional<QByteArray>& pdf, const QString& path,
                 const PdfFailures& failures) {
  if (!pdf) return failures.draw.arg(path);
  const std::string_view bytes(pdf->constData(), static_cast<std::size_t>(pdf->size()));
  const std::filesystem::path target(NameBytes(path));
  // A signal now waits until the temporary file is renamed or removed.
  const UninterruptedSection section;
  if (file::ReplaceFileContents(target, bytes) == file::WriteOutcome::kWritten) return {};
  return failures.write.arg(path);
}

// Set by main() from the build's version.
QString ProgramVersion() {
  return QCoreApplication::applicationVersion();
}

}  // namespace

int ReportBuffersPerCanvas(const MeasureOptions& options) {
  return options.reportDir ? 1 : 0;
}

QString ReportPath(const QString& dir, const QString& input) {
  return QDir(dir).filePath(PortableName(QFileInfo(input).fileName()) + QStringLiteral(".pdf"));
}

QString WriteInputReport(const InputResult& result, const InputReportSource& source,
                         report::Paper paper, const QString& path) {
  report::ReportContent content;
  content.programName = QString::fromLatin1(kProgramName);
  content.programVersion = ProgramVersion();
  content.madeAt = QDateTime::currentDateTime();
  content.pictureName = result.picture;
  content.pictureSize = QSize(source.canvas->Width(), source.canvas->Height());
  content.dotsPerInch = source.dotsPerInch;
  content.analysisFile = source.analysisFile;
  content.background = report::ColourOf(source.measurement->backgroundWord);
  content.chalk = report::ColourOf(source.measurement->chalkWord);
  content.chalkThresholds = report::ThresholdsOf(source.measurement->chalk);
  content.picture = report::ImageOfCanvas(*source.canvas);
  // A later output that failed (the annotation, say) does not undo the count.
  content.counted = result.count.has_value();
  if (content.counted) {
    content.resultLine = interface_text::ShownFromGbk(result.resultLine);
    content.grains = source.grains;
  } else {
    content.noCountReason = interface_text::Shown(result.error);
  }
  return WritePdf(report::ReportPdf(content, paper), path,
                  {QStringLiteral("Cannot draw the report \"%1\"."),
                   QStringLiteral("Cannot write the report \"%1\".")});
}

report::SummaryRow SummaryRowOf(const InputResult& result) {
  report::SummaryRow row;
  row.input = result.input;
  row.error = interface_text::Shown(result.error);
  if (result.count) {
    row.grainPixels = QString::number(result.count->grainPixels);
    row.chalkPixels = QString::number(result.count->chalkPixels);
    row.chalkDegree =
        QString::fromStdString(core::FormatFixed3(core::ChalkDegree(*result.count), 0));
  }
  if (result.grains) row.figures = result.grains->sample;
  return row;
}

QString WriteSummaryReport(std::vector<report::SummaryRow> rows, report::Paper paper,
                           const QString& path) {
  report::SummaryContent content;
  content.programName = QString::fromLatin1(kProgramName);
  content.programVersion = ProgramVersion();
  content.madeAt = QDateTime::currentDateTime();
  content.rows = std::move(rows);
  return WritePdf(report::SummaryPdf(content, paper), path,
                  {QStringLiteral("Cannot draw the summary report \"%1\"."),
                   QStringLiteral("Cannot write the summary report \"%1\".")});
}

}  // namespace tessivar::measure
