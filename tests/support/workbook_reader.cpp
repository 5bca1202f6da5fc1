/*
 * Checks a workbook against the CSV text of the same table. A Python script turns the workbook
 * into JSON, from which a sheet is picked by name and compared cell by cell with the parsed
 * records. In that JSON a text cell is an object with the key "s", a number one with "n", and an
 * empty cell is null.
 */
#include "tests/support/workbook_reader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>
#include <set>
#include <vector>

#include "file/csv_records.h"

namespace tessivar::testing {
namespace {

// A column not listed here is expected to hold numbers, so a new text column must be added.
bool IsTextColumn(const std::string& name) {
  static const std::set<std::string> kText = {
      "input", "picture", "error", "status", "sample_id", "variety", "lot", "operator", "notes"};
  return kText.contains(name);
}

QJsonValue CellOf(const std::string& column, const std::string& field) {
  if (field.empty()) return QJsonValue::Null;
  // A number is compared as the text of its digits, so a difference in rounding or format shows.
  return QJsonObject{{IsTextColumn(column) ? "s" : "n", QString::fromStdString(field)}};
}

// "A1:W5" for a table of 23 columns and 5 rows.
QString RangeOf(std::size_t columns, std::size_t rows) {
  QString last;
  // Column letters have no zero digit, hence the c - 1: 28 gives B, then 27 / 26 = 1 gives A, so
  // "AB".
  for (std::size_t c = columns; c > 0; c = (c - 1) / 26) {
    last.prepend(QChar(static_cast<char16_t>('A' + (c - 1) % 26)));
  }
  return QStringLiteral("A1:%1%2").arg(last).arg(rows);
}

std::vector<std::vector<std::string>> Records(const std::string& csv) {
  file::CsvRecords reader(csv);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  while (reader.Next(fields)) records.push_back(fields);
  // Asked after the loop, so that a malformed CSV fails the test instead of passing as a shorter
  // table.
  EXPECT_EQ(reader.Error(), "");
  return records;
}

}  // namespace

QJsonArray ReadWorkbook(const QString& path) {
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(TESSIVAR_SOURCE_DIR "/tests/support/read_workbook.py"), path});
  // These expectations record a failure and carry on; output that is not JSON then ends as an
  // empty array.
  EXPECT_TRUE(python.waitForFinished(60000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(python.readAllStandardOutput()).object()["sheets"].toArray();
}

QJsonObject SheetNamed(const QJsonArray& sheets, const QString& name) {
  for (const QJsonValue& sheet : sheets) {
    if (sheet["name"].toString() == name) return sheet.toObject();
  }
  ADD_FAILURE() << "no sheet " << name.toStdString();
  return {};
}

void ExpectSheetHoldsCsv(const QJsonObject& sheet, const std::string& csv) {
  const auto records = Records(csv);
  const QJsonArray rows = sheet["rows"].toArray();
  // An assertion, not an expectation, because the loop below indexes the rows by the records'
  // count.
  ASSERT_EQ(static_cast<std::size_t>(rows.size()), records.size());
  const std::vector<std::string>& header = records[0];
  for (std::size_t r = 0; r < records.size(); ++r) {
    const QJsonArray cells = rows[static_cast<qsizetype>(r)].toArray();
    ASSERT_EQ(static_cast<std::size_t>(cells.size()), header.size()) << "row " << r;
    for (std::size_t c = 0; c < header.size(); ++c) {
      SCOPED_TRACE(::testing::Message() << "row " << r << ", " << header[c]);
      const QJsonValue want =
          r == 0 ? QJsonValue(QJsonObject{{"s", QString::fromStdString(header[c])}})
                 : CellOf(header[c], records[r][c]);
      EXPECT_EQ(cells[static_cast<qsizetype>(c)], want);
    }
  }
  // A2 is the first cell below the header, so row 1 alone stays in view.
  EXPECT_EQ(sheet["frozen"].toString(), QStringLiteral("A2"));
  EXPECT_EQ(sheet["filtered"].toString(), RangeOf(header.size(), records.size()));
  for (const QJsonValue bold : sheet["bold"].toArray()) EXPECT_TRUE(bold.toBool());
}

}  // namespace tessivar::testing
