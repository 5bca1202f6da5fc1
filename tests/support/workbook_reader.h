// Workbooks read back for the tests with openpyxl (Debian's /usr/bin/python3 runs
// tests/support/read_workbook.py), and compared cell by cell with the CSV they hold.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <string>

namespace tessivar::testing {

// The sheets of the workbook at `path`, in order: each an object with its "name", the
// "frozen" cell, the "filtered" range, whether each header cell is "bold", and "rows"
// of cells, each null, {"n": number with its format's decimals} or {"s": text}.
QJsonArray ReadWorkbook(const QString& path);

// The sheet named `name` of `sheets`; empty, and a failure, when there is none.
QJsonObject SheetNamed(const QJsonArray& sheets, const QString& name);

// Expects `sheet` to hold the CSV `csv` cell by cell (its fields numbers where their
// column is no text column, texts where it is, empty where they are), its header row
// frozen, filtered and bold.
void ExpectSheetHoldsCsv(const QJsonObject& sheet, const std::string& csv);

}  // namespace tessivar::testing
