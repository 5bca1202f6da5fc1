/*
 * Runs Poppler's tools as child processes and turns their standard output, or the files they
 * write, into values that tests can compare. The readers and the renderer take a path, so WritePdf
 * has to put the bytes on disk first. When a tool yields nothing, the result is an empty text, an
 * empty list or a default PdfInfo, and the caller's own expectations have to notice it.
 */
#include "tests/report/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace tessivar::report::testing {
namespace {

QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // False both after 60 seconds without an end and when the program could not be started; either
  // way the caller gets empty bytes.
  if (!process.waitForFinished(60000)) return {};
  return process.readAllStandardOutput();
}

}  // namespace

bool WritePdf(const QByteArray& pdf, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // A partial write counts as failure too, since the number of bytes taken must equal the whole
  // size.
  return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

QString PdfText(const QString& path) {
  return QString::fromUtf8(Run(TESSIVAR_PDFTOTEXT, {"-layout", "-enc", "UTF-8", path, "-"}));
}

QList<PdfWord> PdfWords(const QString& path) {
  const QString html =
      QString::fromUtf8(Run(TESSIVAR_PDFTOTEXT, {"-bbox", "-enc", "UTF-8", path, "-"}));
  // One pattern for both tags keeps them in document order, so a word belongs to the page tag last
  // seen. Group 1 is filled by a page tag alone, groups 2 to 4 by a word tag.
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([\\d.]+)\"|<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" "
                     "xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
  QList<PdfWord> words;
  int page = 0;
  double pageWidth = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.capturedLength(1) > 0) {
      ++page;
      pageWidth = match.captured(1).toDouble();
      continue;
    }
    words.append({page, pageWidth, match.captured(2).toDouble(), match.captured(3).toDouble(),
                  match.captured(4)});
  }
  return words;
}

PdfInfo ReadPdfInfo(const QString& path) {
  const QString info = QString::fromUtf8(Run(TESSIVAR_PDFINFO, {path}));
  PdfInfo result;
  // Multiline matching lets ^ and $ hold at each line of the output, not just at its two ends.
  static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                        QRegularExpression::MultilineOption);
  static const QRegularExpression size(QStringLiteral("^Page size:\\s+(.+)$"),
                                       QRegularExpression::MultilineOption);
  if (const auto match = pages.match(info); match.hasMatch()) {
    result.pages = match.captured(1).toInt();
  }
  if (const auto match = size.match(info); match.hasMatch()) {
    result.pageSize = match.captured(1).trimmed();
  }
  return result;
}

QStringList PdfPagesToPng(const QString& path, const QString& prefix, int dpi) {
  const QFileInfo base(prefix);
  QDir folder(base.absolutePath());
  folder.mkpath(QStringLiteral("."));
  // Exactly PREFIX-N.png: another prefix may start with this one ("a" and "a-b").
  const QRegularExpression page(QStringLiteral("^") + QRegularExpression::escape(base.fileName()) +
                                QStringLiteral("-\\d+\\.png$"));
  // Used twice: before the run to find what to delete, after it to list what was written.
  const auto pages = [&] {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
      if (page.match(name).hasMatch()) names << name;
    }
    return names;
  };
  // Pages of an earlier, longer run must not pass for this one's.
  for (const QString& stale : pages()) folder.remove(stale);
  Run(TESSIVAR_PDFTOPPM, {"-png", "-r", QString::number(dpi), path, prefix});
  QStringList written;
  for (const QString& name : pages()) written << folder.absoluteFilePath(name);
  return written;
}

QString Squeezed(const QString& text) {
  QString squeezed;
  for (const QChar c : text) {
    if (!c.isSpace()) squeezed += c;
  }
  return squeezed;
}

}  // namespace tessivar::report::testing
