// The settings every PDF the program writes shares (page size and margins, resolution,
// creator and title), and the document made in memory.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <optional>

namespace tessivar::report {

// What the PDF shows: the pages `render` draws on `size` in `orientation` with the
// report margins at 300 dpi, with the document's creator and title; nothing when
// `render` fails.
std::optional<QByteArray> PdfBytes(const QPageSize& size, QPageLayout::Orientation orientation,
                                   const QString& creator, const QString& title,
                                   const std::function<bool(QPdfWriter&)>& render);

// The same on the page `layout` describes (a printer's, as the operator chose it).
std::optional<QByteArray> PdfBytes(const QPageLayout& layout, const QString& creator,
                                   const QString& title,
                                   const std::function<bool(QPdfWriter&)>& render);

}  // namespace tessivar::report
