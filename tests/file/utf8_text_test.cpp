// Well-formed UTF-8 and the escape of the bytes that are not.
#include "file/utf8_text.h"

#include <gtest/gtest.h>

namespace tessivar::file {
namespace {

// errorAt is npos for well-formed bytes; escaped then equals bytes.
struct Utf8Case {
  const char* name;
  std::string_view bytes;
  std::size_t errorAt;
  std::string escaped;
};

// The offset names the start of the bad sequence, not the byte that breaks it: in "ok\xE6\xA0" the
// text ends too early, yet the error is at 2, where the sequence begins. Escaping covers each byte
// of that sequence and resumes plain text after it, as the "z" behind the lone continuation shows.
TEST(Utf8Text, FindsTheFirstByteOutsideAWellFormedSequence) {
  constexpr std::size_t kNone = std::string_view::npos;
  const Utf8Case cases[] = {
      {"ASCII", "a,b", kNone, "a,b"},
      {"Chinese and an emoji", "样品 🌾", kNone, "样品 🌾"},
      {"the largest code point", "\xF4\x8F\xBF\xBF", kNone, "\xF4\x8F\xBF\xBF"},
      {"GBK", "a\xD1\xF9", 1, "a\\xD1\\xF9"},
      {"an overlong slash", "\xC0\xAF", 0, "\\xC0\\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0, "\\xE0\\x80\\xAF"},
      {"a surrogate", "x\xED\xA0\x80", 1, "x\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, "\\xF4\\x90\\x80\\x80"},
      {"cut short", "ok\xE6\xA0", 2, "ok\\xE6\\xA0"},
      {"a lone continuation", "\x80z", 0, "\\x80z"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ErrorAt(c.bytes), c.errorAt);
    EXPECT_EQ(IsUtf8(c.bytes), c.errorAt == kNone);
    EXPECT_EQ(Utf8WithBytesEscaped(c.bytes), c.escaped);
  }
}

}  // namespace
}  // namespace tessivar::file
