// The grain table: one row per object of the analysis (grains and the objects left
// out, with their status), over as many pages as it needs.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <span>

#include "core/grains/grain_analysis.h"

namespace tessivar::report {

// The column heads; the two mm columns only `withMm`.
QStringList GrainTableHeader(bool withMm);

// The texts of `object`'s row, in the columns of GrainTableHeader.
QStringList GrainTableRow(const core::GrainObject& object, bool withMm);

// How many rows fit under the title and the column heads in a body `heightMm` tall.
int GrainRowsPerPage(double heightMm);

// One page of the table: `title`, the column heads and `objects`' rows inside `body`.
void DrawGrainTablePage(QPainter& painter, const QRectF& body, double unitsPerMm,
                        const QString& title, std::span<const core::GrainObject> objects,
                        bool withMm);

}  // namespace tessivar::report
