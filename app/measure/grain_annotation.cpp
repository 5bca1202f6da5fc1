#include "app/measure/grain_annotation.h"

#include <QFileInfo>

#include "annotation/grain_annotation.h"
#include "app/measure/annotation.h"
#include "app/measure/sample_text.h"
#include "interface_text/shown_text.h"

namespace tessivar::measure {
namespace {

// "a.bmp" from "…/a.bmp.grains.png".
QString TitleOf(const QString& path) {
  QString name = QFileInfo(path).fileName();
  const QString suffix = QStringLiteral(".grains.png");
  if (name.endsWith(suffix)) name.chop(suffix.size());
  return name;
}

// The lines in the interface language.
QStringList ShownLines(QStringList lines) {
  for (QString& line : lines) line = interface_text::Shown(line);
  return lines;
}

}  // namespace

QString WriteGrainAnnotation(const core::PictureCanvas& loaded, const core::GrainAnalysis& analysis,
                             const QString& path) {
  const QImage image = annotation::DrawGrainAnnotation(
      loaded, analysis, {TitleOf(path), ShownLines(SamplePanelLines(analysis.sample))});
  if (image.isNull()) {
    return QStringLiteral("Cannot write the annotated picture \"%1\": not enough memory.")
        .arg(path);
  }
  return SaveAnnotationImage(image, path);
}

}  // namespace tessivar::measure
