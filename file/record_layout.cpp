/*
 * Packs a record into bytes and unpacks it again. Encoding appends to one string through PutWord
 * and PutString; decoding takes the same items off the front of a Cursor, whose view shrinks with
 * each read. Nothing in the bytes marks a field, so both sides must keep the same order.
 */
#include "file/record_layout.h"

#include <cstdint>
#include <utility>

namespace tessivar::file {
namespace {

void PutWord(std::string& out, std::uint32_t word) {
  for (std::size_t i = 0; i < kWordBytes; ++i) {
    // Shifting fixes the byte order whatever the host's own: 0x01020304 is stored as 04 03 02 01.
    out += static_cast<char>((word >> (8 * i)) & 0xFFu);
  }
}

void PutString(std::string& out, const std::string& bytes) {
  PutWord(out, static_cast<std::uint32_t>(bytes.size()));
  out += bytes;
}

// Walks the bytes front to back and never past their end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Word() {
    if (bytes_.size() < kWordBytes) {
      return std::nullopt;
    }
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordBytes; ++i) {
      // Without the step through unsigned char, a byte such as 0xFF would be sign-extended where
      // char is signed and set the higher bytes too.
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
    }
    bytes_.remove_prefix(kWordBytes);
    return word;
  }

  // A length-prefixed string, cut at its first zero byte. The length is checked
  // against the bound and the bytes at hand before anything is copied.
  std::optional<std::string> String() {
    const std::optional<std::uint32_t> length = Word();
    if (!length || *length > kMaxStringBytes || *length > bytes_.size()) {
      return std::nullopt;
    }
    std::string_view stored = bytes_.substr(0, *length);
    // The whole declared length is passed over, even when the text is cut sooner, so that the next
    // read starts in the right place.
    bytes_.remove_prefix(*length);
    // Five stored bytes "ab", zero, "cd" give "ab"; with no zero byte, find returns npos and
    // substr keeps everything.
    return std::string(stored.substr(0, stored.find('\0')));
  }

 private:
  std::string_view bytes_;
};

}  // namespace

std::optional<std::string> EncodeAnalysisRecord(const AnalysisRecord& record) {
  if (record.picturePath.size() > kMaxStringBytes || record.resultLine.size() > kMaxStringBytes) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(4 * kWordBytes + record.picturePath.size() + record.resultLine.size());
  PutWord(out, record.backgroundWord);
  PutWord(out, record.chalkWord);
  PutString(out, record.picturePath);
  PutString(out, record.resultLine);
  return out;
}

std::optional<AnalysisRecord> DecodeAnalysisRecord(std::string_view bytes) {
  Cursor cursor(bytes);
  const std::optional<std::uint32_t> background = cursor.Word();
  const std::optional<std::uint32_t> chalk = cursor.Word();
  // One test after both reads is enough: a failed Word takes nothing, so the second fails as well.
  if (!background || !chalk) {
    return std::nullopt;
  }
  std::optional<std::string> picturePath = cursor.String();
  if (!picturePath) {
    return std::nullopt;
  }
  std::optional<std::string> resultLine = cursor.String();
  if (!resultLine) {
    return std::nullopt;
  }
  return AnalysisRecord{*background, *chalk, std::move(*picturePath), std::move(*resultLine)};
}

}  // namespace tessivar::file
