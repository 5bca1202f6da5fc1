// Names kept as bytes, shown safely on a terminal, and made absolute without losing a
// byte.
#include "app/measure/byte_names.h"

#include <gtest/gtest.h>

#include <string>

#include "app/measure/input_files.h"
#include "app/measure/measure_input.h"

namespace tessivar::measure {
namespace {

// Byte strings that are not all UTF-8 must come back exactly; the escaped bytes count
// one character each.
TEST(ByteNames, EveryByteStringComesBackAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
    qsizetype characters;
  };
  const Case cases[] = {
      {"ASCII", "a.bmp", 5},
      {"UTF-8 Chinese", "样品.bmp", 6},
      {"GBK 啊 (B0 A1)", "g\xB0\xA1.bmp", 7},
      {"an emoji (4 bytes, one surrogate pair)", "\xF0\x9F\x8D\x9A", 2},
      {"an overlong slash", "\xC0\xAF", 2},
      {"an encoded surrogate", "\xED\xA0\x80", 3},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
      {"a cut sequence at the end", "a\xE6\xA0", 3},
      {"a lead byte before ASCII", "\xE6z", 2},
      {"every high byte alone", std::string("\x80\xBF\xFE\xFF", 4), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = NameFromBytes(c.bytes);
    EXPECT_EQ(name.size(), c.characters);
    EXPECT_EQ(NameBytes(name), c.bytes);
  }
  // Well-formed UTF-8 is decoded as Qt decodes it, so Qt may open those names itself.
  EXPECT_EQ(NameFromBytes("样品.bmp"), QStringLiteral("样品.bmp"));
  EXPECT_TRUE(QtCanOpenByName(NameFromBytes("样品.bmp")));
  EXPECT_FALSE(QtCanOpenByName(NameFromBytes("g\xB0\xA1.bmp")));
}

TEST(ByteNames, ControlCharactersAreShownEscaped) {
  struct Case {
    const char* name;
    QString text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", QStringLiteral("样品 1.bmp"), "样品 1.bmp"},
      {"a title change", NameFromBytes("a\x1b]0;owned\x07.bmp"), "a\\x1b]0;owned\\x07.bmp"},
      {"clear screen", NameFromBytes("\x1b[2J\x1b[H"), "\\x1b[2J\\x1b[H"},
      {"carriage return, line feed, tab", NameFromBytes("a\rb\nc\td"), "a\\x0db\\x0ac\\x09d"},
      {"DEL", NameFromBytes("a\x7f"), "a\\x7f"},
      {"C1 control sequence introducer", QString(QChar(0x9B)) + "31m", "\\u009b31m"},
      {"right-to-left override", QStringLiteral("a\u202Eb"), "a\\u202eb"},
      {"GBK bytes", NameFromBytes("g\xB0\xA1.bmp"), "g\\xb0\\xa1.bmp"},
      {"a backslash stays", QStringLiteral("a\\b"), "a\\b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TerminalText(c.text), c.shown);
  }
}

// Qt writes files by UTF-8 names only; an annotation of a GBK name still gets a name
// of its own.
TEST(ByteNames, PortableNamesSpellUndecodableBytesInHex) {
  EXPECT_EQ(PortableName(NameFromBytes("g\xB0\xA1.bmp")), QStringLiteral("g%B0%A1.bmp"));
  EXPECT_EQ(PortableName(NameFromBytes("g\xB0\xA2.bmp")), QStringLiteral("g%B0%A2.bmp"));
  EXPECT_EQ(PortableName(QStringLiteral("样品.bmp")), QStringLiteral("样品.bmp"));
  EXPECT_EQ(AnnotationPath(QStringLiteral("/out"), NameFromBytes("/in/\xD1\xF9.bmp")),
            QStringLiteral("/out/%D1%F9.bmp.png"));
}

TEST(ByteNames, NamesAreMadeAbsoluteByteForByte) {
  const QString gbk = NameFromBytes("/lab/\xB0\xA1/./x/../a.bmp");
  EXPECT_EQ(NameBytes(AbsoluteName(gbk)), "/lab/\xB0\xA1/a.bmp");
  EXPECT_TRUE(AbsoluteName(QStringLiteral("a.bmp")).startsWith(u'/'));
  EXPECT_TRUE(AbsoluteName(QStringLiteral("a.bmp")).endsWith(QStringLiteral("/a.bmp")));
}

// A relative picture path stored in an analysis file is taken from the file's folder.
TEST(ByteNames, StoredPicturePathsAreTakenFromTheAnalysisFilesFolder) {
  struct Case {
    QString analysisFile;
    QString stored;
    QString picture;
  };
  const Case cases[] = {
      {"/lab/day1/a.tvr", "a.bmp", "/lab/day1/a.bmp"},
      {"/lab/day1/a.tvr", "../scans/a.bmp", "/lab/scans/a.bmp"},
      {"/lab/day1/a.tvr", "./sub/a.bmp", "/lab/day1/sub/a.bmp"},
      {"/lab/day1/a.tvr", "/elsewhere/a.bmp", "/elsewhere/a.bmp"},
      {"/lab/day1/a.tvr", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    EXPECT_EQ(StoredPicturePath(c.analysisFile, c.stored), c.picture);
  }
  const QString relative = StoredPicturePath(QStringLiteral("day1/a.tvr"), QStringLiteral("a.bmp"));
  EXPECT_TRUE(relative.startsWith(u'/'));
  EXPECT_TRUE(relative.endsWith(QStringLiteral("/day1/a.bmp"))) << relative.toStdString();
}

}  // namespace
}  // namespace tessivar::measure
