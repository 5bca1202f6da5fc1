// The settings every PDF the program writes shares: page size and margins, resolution,
// creator and title.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

namespace tessivar::report {

// Sets `writer` to `size` in `orientation` with the report margins, 300 dpi, and the document's
// creator and title.
void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& size, QPageLayout::Orientation orientation,
                    const QString& creator, const QString& title);

}  // namespace tessivar::report
