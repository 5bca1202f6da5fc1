// RFC 4180 records: quoting, line ends, empty fields, and the damage that is refused.
#include "file/csv_records.h"

#include <gtest/gtest.h>

namespace tessivar::file {
namespace {

using Records = std::vector<std::vector<std::string>>;

// One text with the records it must give. For damaged text these are the records completed before
// the damage, which stay valid for the caller.
struct ReadCase {
  const char* name;
  std::string_view text;
  Records records;
  std::string error;  // empty for sound text
};

TEST(CsvRecords, ReadQuotedFieldsLineEndsAndDamage) {
  // An empty line is a record with one empty field, whereas an empty text gives no record at all.
  // A line end after the last record adds no further one.
  const ReadCase cases[] = {
      {"CRLF and LF, the last line without one",
       "a,b\r\nc,d\ne,f",
       {{"a", "b"}, {"c", "d"}, {"e", "f"}},
       ""},
      {"empty fields, an empty line", "a,,\n\n,b\n", {{"a", "", ""}, {""}, {"", "b"}}, ""},
      {"quotes hold commas, quotes and line ends",
       "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n",
       {{"a,b", "say \"hi\"", "two\r\nlines"}},
       ""},
      {"an empty quoted field", "\"\",x\n", {{"", "x"}}, ""},
      {"UTF-8 passes as it is", "样品,第 1 批\n", {{"样品", "第 1 批"}}, ""},
      {"a CR alone belongs to its field", "a\rb,c\n", {{"a\rb", "c"}}, ""},
      {"a quote inside a plain field",
       "ok\nab\"c,d\n",
       {{"ok"}},
       "a quote inside a field that does not start with one"},
      {"text after a closing quote",
       "\"a\"b,c\n",
       {},
       "a quoted field is followed by more than a comma or a line end"},
      {"a quote never closed",
       "a\n\"b,c\n",
       {{"a"}},
       "a quoted field is not closed before the end of the file"},
      {"nothing at all", "", {}, ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    CsvRecords reader(c.text);
    Records records;
    // The same vector serves every call, so Next must replace its content and not append to it.
    std::vector<std::string> fields;
    while (reader.Next(fields)) records.push_back(fields);
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(reader.Error(), c.error);
    // Once the text has ended or an error is set, further calls keep returning false.
    EXPECT_FALSE(reader.Next(fields));
  }
}

TEST(CsvRecords, NameTheLineARecordStartsOn) {
  CsvRecords reader("a\n\"b\nc\"\nd,\"e");
  std::vector<std::string> fields;
  ASSERT_TRUE(reader.Next(fields));
  EXPECT_EQ(reader.Line(), 1u);
  ASSERT_TRUE(reader.Next(fields));
  EXPECT_EQ(reader.Line(), 2u);
  EXPECT_FALSE(reader.Next(fields));
  // Line also names the start of a record that failed.
  EXPECT_EQ(reader.Line(), 4u);
  EXPECT_FALSE(reader.Error().empty());
}

}  // namespace
}  // namespace tessivar::file
