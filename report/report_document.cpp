/*
 * Lays a report out as a first page followed by as many grain table pages as the objects need,
 * each page closed with a footer. RenderReport owns the painter and works out the page count
 * before drawing, because the first footer already states the total. HasTable governs both the
 * count and the table loop, so the two agree on whether there is a table.
 */
#include "report/report_document.h"

#include <QFileInfo>
#include <algorithm>
#include <span>

#include "report/escaped_name.h"
#include "report/first_page.h"
#include "report/grain_table.h"
#include "report/page_frame.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

bool HasTable(const ReportContent& content) {
  return content.counted && content.grains != nullptr && !content.grains->objects.empty();
}

bool LengthsInMm(const core::GrainAnalysis& analysis) {
  // One object with a length in mm is enough to switch the whole table to mm.
  return std::any_of(analysis.objects.begin(), analysis.objects.end(),
                     [](const core::GrainObject& object) { return object.lengthMm.has_value(); });
}

QString ShownFileName(const ReportContent& content) {
  return EscapedName(QFileInfo(content.pictureName).fileName());
}

QString FooterCaption(const ReportContent& content) {
  return content.programName + ' ' + content.programVersion + QStringLiteral(" · ") +
         ShownFileName(content);
}

}  // namespace

int ReportPageCount(const ReportContent& content, double bodyHeightMm) {
  if (!HasTable(content)) return 1;
  const auto rows = static_cast<qsizetype>(GrainRowsPerPage(bodyHeightMm));
  const auto objects = static_cast<qsizetype>(content.grains->objects.size());
  // Division rounded up: 60 objects at 25 rows give (60 + 24) / 25 = 3 table pages, 4 in all.
  // `rows` must not be 0.
  return 1 + static_cast<int>((objects + rows - 1) / rows);
}

bool RenderReport(const ReportContent& content, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PageFrame frame(painter, device);
  const QRectF body = frame.Body();
  const double bodyHeightMm = body.height() / frame.Mm();
  const int pages = ReportPageCount(content, bodyHeightMm);
  const QString caption = FooterCaption(content);
  DrawFirstPage(painter, body, frame.Mm(), content);
  frame.DrawFooter(1, pages, caption);
  if (HasTable(content)) {
    const std::span<const core::GrainObject> objects(content.grains->objects);
    const auto rows = static_cast<std::size_t>(GrainRowsPerPage(bodyHeightMm));
    const bool inMm = LengthsInMm(*content.grains);
    for (int page = 2; page <= pages; ++page) {
      if (!frame.NextPage()) return false;
      // Page 2 starts at object 0 and page 3 at object `rows`. The count is cut to what remains,
      // as a subspan must not reach past the end.
      const std::size_t first = static_cast<std::size_t>(page - 2) * rows;
      DrawGrainTablePage(
          painter, body, frame.Mm(),
          texts::Q(texts::kGrainTable) + QStringLiteral(" · ") + ShownFileName(content),
          objects.subspan(first, std::min(rows, objects.size() - first)), inMm);
      frame.DrawFooter(page, pages, caption);
    }
  }
  return painter.end();
}

}  // namespace tessivar::report
