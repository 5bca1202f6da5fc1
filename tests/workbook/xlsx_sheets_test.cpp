// Tables and notes made into a workbook, read back with openpyxl: which fields become
// numbers and with how many decimals, what stays text, names that are not UTF-8, and a
// table going on into sheets of its own.
#include "workbook/xlsx_sheets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/support/workbook_reader.h"

namespace tessivar::workbook {
namespace {

// The workbook made of `sheets`, read back.
QJsonArray Made(const Sheets& sheets) {
  std::string error;
  const std::optional<WorkbookBytes> bytes = MakeWorkbook(sheets, error);
  EXPECT_TRUE(bytes) << error;
  // ASSERT macros need a function returning void, so a failed workbook is reported above and
  // leaves here as an empty array.
  if (!bytes) return {};
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("made.xlsx"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes->View().data(), static_cast<qint64>(bytes->View().size()));
  // Closing flushes the buffered bytes, so the reader finds the whole workbook. The folder and the
  // file go when this function returns, after the reading.
  file.close();
  return tessivar::testing::ReadWorkbook(path);
}

// The figure is compared as text, so -3.140 and -3.14 differ and the decimals shown are tested
// too.
QJsonValue Number(const char* text) {
  return QJsonObject{{"n", QString::fromUtf8(text)}};
}
QJsonValue Text(const char* text) {
  return QJsonObject{{"s", QString::fromUtf8(text)}};
}

TEST(XlsxSheets, MakeNumbersOfDecimalFiguresAndKeepNamesAndWordsAsText) {
  // The second row holds the edge cases: a quoted comma that must not split the name, two bytes
  // that are not UTF-8 and come back spelled as \xD1\xF9, empty fields that become empty cells,
  // and 3. without a digit after its point, which stays text like 1e5. As a number, 007 would lose
  // its zeros.
  const std::string csv =
      "input,status,count,share,sample_id,other\r\n"
      "样品 1.bmp,grain,12,-3.140,007,1e5\r\n"
      "\"a,\xD1\xF9.bmp\",,0,0.5,,3.\r\n";
  const QJsonArray sheets = Made({{{"t", csv}}, {"notes", {}}, "title"});
  // The notes get a sheet even without rows; the title gets none.
  ASSERT_EQ(sheets.size(), 2);
  const QJsonArray rows = sheets[0]["rows"].toArray();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].toArray(), (QJsonArray{Text("样品 1.bmp"), Text("grain"), Number("12"),
                                           Number("-3.140"), Text("007"), Text("1e5")}));
  EXPECT_EQ(rows[2].toArray(), (QJsonArray{Text("a,\\xD1\\xF9.bmp"), QJsonValue::Null, Number("0"),
                                           Number("0.5"), QJsonValue::Null, Text("3.")}));
  EXPECT_EQ(sheets[0]["frozen"].toString(), QStringLiteral("A2"));
  // Six columns, and the header with two rows of data.
  EXPECT_EQ(sheets[0]["filtered"].toString(), QStringLiteral("A1:F3"));
}

TEST(XlsxSheets, GoOnIntoSheetsOfTheirOwnAfterTheNotes) {
  std::string csv = "input,object\r\n";
  for (int i = 1; i <= 5; ++i) csv += "a.bmp," + std::to_string(i) + "\r\n";
  Sheets sheets{
      {{"grains", csv}, {"empty", ""}}, {"settings", {{{"设置"}, true}, {{"a", "b"}}}}, "t"};
  // The limit counts rows of data, not the header: five rows make sheets of 2, 2 and 1, each with
  // the header repeated.
  sheets.rowsPerSheet = 2;
  const QJsonArray made = Made(sheets);
  QStringList names;
  for (const QJsonValue sheet : made) names << sheet["name"].toString();
  // Continuations come after the notes, so the first sheets keep their places; a table of no bytes
  // still has its sheet.
  EXPECT_EQ(names, (QStringList{"grains", "empty", "settings", "grains 2", "grains 3"}));
  const auto objects = [&](int sheet) {
    QStringList numbers;
    const QJsonArray rows = made[sheet]["rows"].toArray();
    for (qsizetype r = 0; r < rows.size(); ++r) {
      const QJsonValue cell = rows[r].toArray()[1];
      // The header is read as text and the rest as numbers; a cell of the other kind would give an
      // empty string and fail the comparison.
      numbers << (r == 0 ? cell["s"].toString() : cell["n"].toString());
    }
    return numbers;
  };
  EXPECT_EQ(objects(0), (QStringList{"object", "1", "2"}));
  EXPECT_EQ(objects(3), (QStringList{"object", "3", "4"}));
  EXPECT_EQ(objects(4), (QStringList{"object", "5"}));
  for (const int sheet : {0, 3, 4}) {
    EXPECT_EQ(made[sheet]["frozen"].toString(), QStringLiteral("A2"));
    EXPECT_TRUE(made[sheet]["bold"].toArray()[0].toBool());
  }
  // The filter follows the sheet's own rows: the header and the one row left over.
  EXPECT_EQ(made[4]["filtered"].toString(), QStringLiteral("A1:B2"));
  const QJsonArray notes = made[2]["rows"].toArray();
  EXPECT_EQ(notes[0].toArray()[0], Text("设置"));
  EXPECT_EQ(notes[1].toArray(), (QJsonArray{Text("a"), Text("b")}));
  // The first note was given with true, which makes it bold.
  EXPECT_TRUE(made[2]["bold"].toArray()[0].toBool());
}

TEST(XlsxSheets, RefuseADamagedTableWithItsReason) {
  std::string error;
  // The quote before x is never closed, so the line end belongs to the field and the table runs
  // out inside it. No workbook is made, and the reason comes back through `error`.
  EXPECT_FALSE(MakeWorkbook({{{"t", "a,b\r\n\"x,1\r\n"}}, {"notes", {}}, "t"}, error));
  EXPECT_EQ(error,
            "the t table is damaged: a quoted field is not closed before the end of the file");
}

}  // namespace
}  // namespace tessivar::workbook
