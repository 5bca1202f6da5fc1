#include "report/report_document.h"

#include <QFileInfo>
#include <algorithm>
#include <span>

#include "report/escaped_name.h"
#include "report/first_page.h"
#include "report/grain_table.h"
#include "report/page_frame.h"
#include "report/picture_page.h"
#include "report/report_texts.h"

namespace tessivar::report {
namespace {

bool HasTable(const ReportContent& content) {
  return content.counted && content.grains != nullptr && !content.grains->objects.empty();
}

bool LengthsInMm(const core::GrainAnalysis& analysis) {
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

bool HasPicturePage(const ReportContent& content, const QSizeF& bodyMm) {
  const bool numbered = HasTable(content) && !content.outlined.isNull() &&
                        std::any_of(content.grains->objects.begin(), content.grains->objects.end(),
                                    [](const core::GrainObject& o) {
                                      return o.status != core::ObjectStatus::kSpeck;
                                    });
  return numbered && !NumbersOnFirstPage(content, bodyMm);
}

}  // namespace

int ReportPageCount(const ReportContent& content, const QSizeF& bodyMm) {
  if (!HasTable(content)) return 1;
  const auto rows = static_cast<qsizetype>(GrainRowsPerPage(bodyMm.height()));
  const auto objects = static_cast<qsizetype>(content.grains->objects.size());
  return 1 + (HasPicturePage(content, bodyMm) ? 1 : 0) +
         static_cast<int>((objects + rows - 1) / rows);
}

bool RenderReport(const ReportContent& content, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PageFrame frame(painter, device);
  const QRectF body = frame.Body();
  const QSizeF bodyMm = body.size() / frame.Mm();
  const int pages = ReportPageCount(content, bodyMm);
  const QString caption = FooterCaption(content);
  DrawFirstPage(painter, body, frame.Mm(), content);
  frame.DrawFooter(1, pages, caption);
  int page = 1;
  if (HasPicturePage(content, bodyMm)) {
    if (!frame.NextPage()) return false;
    DrawPicturePage(painter, body, frame.Mm(),
                    texts::Q(texts::kNumberedPicture) + QStringLiteral(" · ") + ShownFileName(content),
                    content);
    frame.DrawFooter(++page, pages, caption);
  }
  if (HasTable(content)) {
    const std::span<const core::GrainObject> objects(content.grains->objects);
    const auto rows = static_cast<std::size_t>(GrainRowsPerPage(bodyMm.height()));
    const bool inMm = LengthsInMm(*content.grains);
    for (std::size_t first = 0; first < objects.size(); first += rows) {
      if (!frame.NextPage()) return false;
      ++page;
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
