/*
 * Checks encoding and decoding in memory, without analysis files on disk: two 4-byte words, then
 * each string behind its own 4-byte length. The hex fixture pins both directions to one example.
 */
#include "file/record_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "file_test_support.h"

namespace tessivar::file {
namespace {

using testing::HexFixtureBytes;
using testing::KnownRecord;

TEST(RecordLayout, KnownRecordIsTheHexFixture) {
  const std::string expected = HexFixtureBytes("known_record.hex");
  ASSERT_EQ(expected.size(), 16u + 20u + 52u);
  EXPECT_EQ(EncodeAnalysisRecord(KnownRecord()), expected);
  EXPECT_EQ(DecodeAnalysisRecord(expected), KnownRecord());
}

// Every byte of a word lands where its weight says, whatever the host's byte order.
TEST(RecordLayout, WordsAndLengthsAreLittleEndian) {
  // 0x0102 is 258, stored as 02 01 00 00, so swapped length bytes would show.
  AnalysisRecord record{0x04030201u, 0x08070605u, std::string(0x0102, 'p'), "r"};
  const std::optional<std::string> bytes = EncodeAnalysisRecord(record);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 12), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x02\x01\0\0", 12));
  EXPECT_EQ(bytes->substr(12 + 0x0102, 5), std::string("\x01\0\0\0r", 5));
  EXPECT_EQ(bytes->size(), 16u + 0x0102 + 1);
}

TEST(RecordLayout, StringsOfMoreThan511BytesAreNotEncoded) {
  EXPECT_TRUE(EncodeAnalysisRecord({0, 0, std::string(511, 'p'), std::string(511, 'r')}));
  EXPECT_FALSE(EncodeAnalysisRecord({0, 0, std::string(512, 'p'), ""}));
  EXPECT_FALSE(EncodeAnalysisRecord({0, 0, "", std::string(512, 'r')}));
}

TEST(RecordLayout, StringsAreCutAtTheirFirstZeroByte) {
  // The explicit 24 keeps the embedded zeros. The second length sits at offset 12 + 5 = 17, so the
  // declared length, not the zero after "ab", decides where reading goes on.
  const std::string bytes(
      "\0\0\0\0\xff\xff\xff\0"
      "\x05\0\0\0ab\0cd"
      "\x03\0\0\0\0xy",
      24);
  const std::optional<AnalysisRecord> record = DecodeAnalysisRecord(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (AnalysisRecord{0, 0x00FFFFFFu, "ab", ""}));
}

}  // namespace
}  // namespace tessivar::file
