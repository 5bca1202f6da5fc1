// The sample details file beside an analysis file: its name, its JSON both ways, the
// damaged files it refuses with their reasons, and the rules of every file read and
// written.
#include "file/sample_details.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "file_test_support.h"

namespace tessivar::file {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Each field carries something the JSON must get right: Chinese text, quotes, a backslash, a line
// end, a tab and a bare control byte.
SampleDetails Chinese() {
  return {"2026-粳-017", "南粳 9108", "批次 \"A\"\\3", "张三", "第一行\n第二行\t制表\x01"};
}

// The ending is replaced whatever its case. A name without one gets the suffix appended, and the
// dot in the folder "a.b" is not mistaken for the start of an ending.
TEST(SampleDetails, AreKeptBesideTheirAnalysisFile) {
  EXPECT_EQ(SampleDetailsPathFor("/lab/样品 1.tvr"), "/lab/样品 1.sample.json");
  EXPECT_EQ(SampleDetailsPathFor("scan.TVR"), "scan.sample.json");
  EXPECT_EQ(SampleDetailsPathFor("/lab/a.b/scan"), "/lab/a.b/scan.sample.json");
}

TEST(SampleDetails, ReadBackAsWritten) {
  const SampleDetails details = Chinese();
  const std::string json = SampleDetailsJson(details);
  // Pins the layout as well as the content: a line end after the brace, two spaces of indent and
  // sample_id as the first name.
  EXPECT_EQ(json.substr(0, 20), "{\n  \"sample_id\": \"20");
  EXPECT_NE(json.find("\"lot\": \"批次 \\\"A\\\"\\\\3\""), std::string::npos);
  EXPECT_NE(json.find("\\n第二行\\t制表\\u0001"), std::string::npos);
  const ParsedSampleDetails parsed = ParseSampleDetails(json);
  ASSERT_TRUE(parsed.details) << parsed.error;
  EXPECT_EQ(*parsed.details, details);
  EXPECT_TRUE(SampleDetails{}.Empty());
  EXPECT_FALSE(details.Empty());
}

TEST(SampleDetails, ReadAnyJsonOfTheirShape) {
  const ParsedSampleDetails parsed = ParseSampleDetails(
      " { \"notes\" : \"\\u6837\\u54c1 \\ud83c\\udf3e\\/\" ,\"lot\":\"7\", \"colour\": "
      "\"白\"}\r\n");
  ASSERT_TRUE(parsed.details) << parsed.error;
  EXPECT_EQ(parsed.details->notes, "样品 🌾/");
  EXPECT_EQ(parsed.details->lot, "7");
  EXPECT_EQ(parsed.details->sampleId, "");
  EXPECT_TRUE(ParseSampleDetails("{}").details);
}

struct Damaged {
  const char* name;
  std::string json;
  std::string error;
};

// The offsets count bytes from 0 and show how far the parser had got. In {"lot": 7} the value
// starts at byte 8, and that is reported. Faults found only once a whole text is read point behind
// its closing quote: the GBK bytes lie at 9 and 10, the quote at 11, so the error says 12. The
// long note starts at byte 11 and has 4001 bytes, so its quote is at 4012 and the error at 4013.
TEST(SampleDetails, RefuseDamagedFilesNamingWhere) {
  const Damaged cases[] = {
      {"empty", "", "the file is not a JSON object at byte 0"},
      {"an array", "[\"a\"]", "the file is not a JSON object at byte 0"},
      {"a number", "{\"lot\": 7}", "the value of \"lot\" is not a text at byte 8"},
      {"a name twice", "{\"lot\": \"1\", \"lot\": \"2\"}", "\"lot\" is given twice at byte 23"},
      {"not closed", "{\"lot\": \"1\"", "the object is not closed at byte 11"},
      {"a text not closed", "{\"lot\": \"1}", "a text is not closed at byte 9"},
      {"more after", "{} {}", "more follows the object at byte 3"},
      {"no colon", "{\"lot\" \"1\"}", "a name is not followed by ':' at byte 7"},
      {"a raw line end", "{\"lot\": \"a\nb\"}", "a text holds a control character at byte 10"},
      {"a lone surrogate", "{\"lot\": \"\\udc00\"}", "a \\u escape is half a pair at byte 15"},
      {"a surrogate without its pair", "{\"lot\": \"\\ud83c!\"}",
       "a \\u escape is half a pair at byte 15"},
      {"a bad escape", "{\"lot\": \"\\q\"}", "an unknown escape at byte 11"},
      {"GBK bytes", "{\"lot\": \"\xD1\xF9\"}", "a text is not UTF-8 at byte 12"},
      {"a zero", "{\"lot\": \"\\u0000\"}", "\"lot\" holds a zero byte at byte 16"},
      {"too long", "{\"notes\": \"" + std::string(kMaxSampleDetailBytes + 1, 'x') + "\"}",
       "\"notes\" is longer than 4000 bytes at byte 4013"},
  };
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedSampleDetails parsed = ParseSampleDetails(c.json);
    // A refused file gives no details at all, not the fields read before the fault.
    EXPECT_FALSE(parsed.details);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(SampleDetails, AreReadFromRegularFilesOfBoundedSizeOnly) {
  const TempFolder folder;
  // A missing file has an outcome of its own, so a caller can tell "no details yet" from a file
  // that is there but refused.
  EXPECT_EQ(ReadSampleDetailsFile(folder / "none.sample.json").outcome,
            SampleDetailsRead::kMissing);
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "fifo.sample.json").c_str(), 0600), 0);
  const SampleDetailsFile fifo = ReadSampleDetailsFile(folder / "fifo.sample.json");
  EXPECT_EQ(fifo.outcome, SampleDetailsRead::kRefused);
  EXPECT_EQ(fifo.reason, "is not a regular file");
  // A device that never ends: reading it until the end of the file would not return.
  const SampleDetailsFile device = ReadSampleDetailsFile("/dev/zero");
  EXPECT_EQ(device.reason, "is not a regular file");
  // One byte over the limit. Blanks alone are no JSON object either, so this reason shows that the
  // size is checked before the content.
  WriteFileBytes(folder / "big.sample.json", std::string(kMaxSampleDetailsFileBytes + 1, ' '));
  EXPECT_EQ(ReadSampleDetailsFile(folder / "big.sample.json").reason, "is larger than 65536 bytes");
  WriteFileBytes(folder / "bad.sample.json", "{\"lot\": 1}");
  EXPECT_EQ(ReadSampleDetailsFile(folder / "bad.sample.json").reason,
            "is damaged: the value of \"lot\" is not a text at byte 8");
}

TEST(SampleDetails, AreWrittenAsTheAnalysisFilesAre) {
  const TempFolder folder;
  const std::filesystem::path path = folder / "样品.sample.json";
  ASSERT_EQ(WriteSampleDetailsFile(path, Chinese()), WriteOutcome::kWritten);
  const SampleDetailsFile read = ReadSampleDetailsFile(path);
  ASSERT_EQ(read.outcome, SampleDetailsRead::kRead) << read.reason;
  EXPECT_EQ(read.details, Chinese());
  // A replaced file keeps its mode, and nothing is left beside it.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // The second save goes over an existing file, unlike the first, and is shorter, so leftover
  // bytes of the old content would show in the last check.
  ASSERT_EQ(WriteSampleDetailsFile(path, SampleDetails{"1", {}, {}, {}, {}}),
            WriteOutcome::kWritten);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type and keeps the permission bits, including set-user-ID,
  // set-group-ID and sticky.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(testing::FolderEntries(folder.Path()), std::vector<std::string>{"样品.sample.json"});
  EXPECT_EQ(ReadFileBytes(path), SampleDetailsJson(SampleDetails{"1", {}, {}, {}, {}}));
}

}  // namespace
}  // namespace tessivar::file
