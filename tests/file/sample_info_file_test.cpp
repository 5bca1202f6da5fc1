// The sample information a lab gives the batch tool: the rows it takes, the damaged
// files it refuses with their reasons, and which input a row belongs to.
#include "file/sample_info_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "file_test_support.h"

namespace tessivar::file {
namespace {

// The header may start with a UTF-8 byte order mark, and its names are matched without regard to
// case or surrounding blanks. A quoted field may span lines, and an empty line is no row.
TEST(SampleInfo, TakesTheRowsByInputInAnyColumnOrder) {
  const ParsedSampleInfo parsed = ParseSampleInfo(
      "\xEF\xBB\xBF Notes ,INPUT,sample_id\r\n"
      "\"两行\n备注\",扫描 1.bmp,S-1\r\n"
      "\r\n"
      ",/lab/b.tvr,\r\n");
  ASSERT_TRUE(parsed.info) << parsed.error;
  ASSERT_EQ(parsed.info->byInput.size(), 2u);
  const SampleDetails& first = parsed.info->byInput.at("扫描 1.bmp");
  EXPECT_EQ(first.notes, "两行\n备注");
  EXPECT_EQ(first.sampleId, "S-1");
  EXPECT_EQ(first.variety, "");
  // A row with nothing but its input is still kept: the lookup finds it and its details are empty,
  // which differs from having no row.
  EXPECT_TRUE(parsed.info->byInput.at("/lab/b.tvr").Empty());
}

// The whole input is looked up first and its bare file name second. So "/x/a.bmp" takes the path
// row although "a.bmp" would match too, and "/y/a.bmp" falls back to the name row. "/y/sub/c.bmp"
// finds nothing, because its file name is "c.bmp" and the row "sub/c.bmp" is not matched as the
// tail of a path.
TEST(SampleInfo, BelongsToTheInputAsGivenElseToItsFileName) {
  const ParsedSampleInfo parsed =
      ParseSampleInfo("input,lot\na.bmp,by name\n/x/a.bmp,by path\nsub/c.bmp,c\n");
  ASSERT_TRUE(parsed.info) << parsed.error;
  // DetailsOf returns null when no row belongs to the input; "none" keeps that apart from a row
  // with an empty lot.
  const auto lotOf = [&](std::string_view input) {
    const SampleDetails* details = DetailsOf(*parsed.info, input);
    return details ? details->lot : std::string("none");
  };
  EXPECT_EQ(lotOf("/x/a.bmp"), "by path");
  EXPECT_EQ(lotOf("/y/a.bmp"), "by name");
  EXPECT_EQ(lotOf("a.bmp"), "by name");
  EXPECT_EQ(lotOf("/y/sub/c.bmp"), "none");
  EXPECT_EQ(lotOf("sub/c.bmp"), "c");
  EXPECT_EQ(lotOf("b.bmp"), "none");
}

struct Refused {
  const char* name;
  std::string csv;
  std::string error;
};

TEST(SampleInfo, RefusesDamagedFilesWithTheirReason) {
  const Refused cases[] = {
      {"empty", "", "it is empty"},
      {"GBK", "input,lot\n\xD1\xF9.bmp,1\n", "it is not UTF-8 (byte 10); save it as \"CSV UTF-8\""},
      {"no input column", "lot,notes\n", "line 1: the header names no \"input\" column"},
      {"an unknown column", "input,grade\n",
       "line 1: \"grade\" is not a column of sample information (input, sample_id, variety, "
       "lot, operator, notes)"},
      {"a column twice", "input,lot,LOT\n", "line 1: the column \"lot\" is named twice"},
      {"a short row", "input,lot\na.bmp\n", "line 2: the row has 1 fields, the header 2"},
      {"a long row", "input,lot\na.bmp,1,2\n", "line 2: the row has 3 fields, the header 2"},
      {"an empty input", "input,lot\n,1\n", "line 2: the input is empty"},
      {"an input twice", "input,lot\na.bmp,1\nb.bmp,2\na.bmp,3\n",
       "line 4: the input \"a.bmp\" has a row already"},
      {"a damaged field", "input,lot\na.bmp,\"1\n",
       "line 2: a quoted field is not closed before the end of the file"},
      {"a zero byte", std::string("input,lot\na.bmp,1\0\n", 18),
       "line 2: a detail holds a zero byte"},
      {"a detail too long",
       "input,notes\na.bmp," + std::string(kMaxSampleDetailBytes + 1, 'x') + "\n",
       "line 2: a detail is longer than 4000 bytes"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    // The first fault refuses the whole file; the good rows before it are not handed out.
    const ParsedSampleInfo parsed = ParseSampleInfo(c.csv);
    EXPECT_FALSE(parsed.info);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(SampleInfo, IsReadFromARegularFileOfBoundedSize) {
  const testing::TempFolder folder;
  EXPECT_EQ(ReadSampleInfoFile(folder / "none.csv").error, "it does not exist");
  EXPECT_EQ(ReadSampleInfoFile("/dev/zero").error, "it is not a regular file");
  // Opening a FIFO that has no writer blocks by default, so this case also shows that the reader
  // does not wait for one.
  ASSERT_EQ(::mkfifo((folder / "fifo.csv").c_str(), 0600), 0);
  EXPECT_EQ(ReadSampleInfoFile(folder / "fifo.csv").error, "it is not a regular file");
  EXPECT_EQ(ReadSampleInfoFile(folder.Path()).error, "it is not a regular file");
  testing::WriteFileBytes(folder / "info.csv", "input,variety\na.bmp,粳稻\n");
  const ParsedSampleInfo read = ReadSampleInfoFile(folder / "info.csv");
  ASSERT_TRUE(read.info) << read.error;
  EXPECT_EQ(read.info->byInput.at("a.bmp").variety, "粳稻");
}

}  // namespace
}  // namespace tessivar::file
