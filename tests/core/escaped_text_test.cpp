// Names shown on a terminal or a printed page: nothing in them may act on what shows them.
#include "core/escaped_text.h"

#include <gtest/gtest.h>

namespace tessivar::core {
namespace {

// A lone surrogate such as U+DCB0 carries the undecodable byte B0 and is shown as that byte's
// escape. U+D800 and U+DC10 carry no byte, so each becomes U+FFFD, the bytes EF BF BD.
TEST(EscapedText, ControlCharactersReorderingMarksAndUndecodableBytesAreEscaped) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string shown;
  };
  // Some literals are split in two because a hex escape takes in every hex digit that follows:
  // joined, the 31 after \x9b would become part of the same character.
  const Case cases[] = {
      {"plain", u"样品 1.bmp", "样品 1.bmp"},
      {"a title change", u"a\x1b]0;owned\x07.bmp", "a\\x1b]0;owned\\x07.bmp"},
      {"clear screen", u"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
      {"carriage return, line feed, tab", u"a\rb\nc\td", "a\\x0db\\x0ac\\x09d"},
      {"DEL", u"a\x7f", "a\\x7f"},
      {"C1 control sequence introducer",
       u"\x9b"
       u"31m",
       "\\u009b31m"},
      {"right-to-left override", u"a\u202Eb", "a\\u202eb"},
      {"GBK bytes kept as escaped bytes", u"g\xDCB0\xDCA1.bmp", "g\\xb0\\xa1.bmp"},
      {"a backslash stays", u"a\\b", "a\\b"},
      {"a pair beyond the basic plane", u"\U0001F33E", "\xF0\x9F\x8C\xBE"},
      {"a lone surrogate that is no byte",
       u"a\xD800"
       u"b\xDC10",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EscapedText(c.text), c.shown);
  }
}

}  // namespace
}  // namespace tessivar::core
