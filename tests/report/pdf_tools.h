// Poppler's command-line tools on PDF bytes: the text, the page count and size, and the
// pages as PNG files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tessivar::report::testing {

// Writes `pdf` to `path` (creating its folder); false when it cannot.
bool WritePdf(const QByteArray& pdf, const QString& path);

// The text of the PDF at `path`, laid out as on the page (pdftotext -layout).
QString PdfText(const QString& path);

// One word of a PDF page and its box in points (pdftotext -bbox), on a page of `pageWidth`.
struct PdfWord {
  int page = 0;  // from 1
  double pageWidth = 0;
  double xMin = 0;
  double xMax = 0;
  QString text;
};
QList<PdfWord> PdfWords(const QString& path);

// pdfinfo's "Pages:" and "Page size:" values.
struct PdfInfo {
  int pages = 0;
  QString pageSize;
};
PdfInfo ReadPdfInfo(const QString& path);

// Renders every page at `dpi` to `prefix`-N.png (pdftoppm); the files written.
QStringList PdfPagesToPng(const QString& path, const QString& prefix, int dpi);

// `text` without any white space, so line breaks and spacing do not matter.
QString Squeezed(const QString& text);

}  // namespace tessivar::report::testing
