// Names kept as bytes, shown safely on a terminal, and made absolute without losing a
// byte.
#include "app/measure/byte_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/measure/input_files.h"
#include "app/measure/measure_input.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/synthetic_rice.h"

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

// The terminal's escapes (core/escaped_text.h) see the bytes NameFromBytes kept.
TEST(ByteNames, TerminalTextShowsKeptBytesAndControlsEscaped) {
  EXPECT_EQ(TerminalText(NameFromBytes("g\xB0\xA1.bmp")), "g\\xb0\\xa1.bmp");
  EXPECT_EQ(TerminalText(NameFromBytes("a\x1b]0;owned\x07.bmp")), "a\\x1b]0;owned\\x07.bmp");
  EXPECT_EQ(TerminalText(QStringLiteral("样品 1.bmp")), "样品 1.bmp");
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

// A name Qt cannot open is opened here by its bytes, with the loader's refusals: a FIFO
// is refused without being opened (the open would block), a missing file is named.
TEST(ByteNames, APictureNamedByBytesIsRefusedAsTheLoaderRefuses) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  const QString fifo = NameFromBytes(folder + "/\xB0\xA1-fifo.bmp");
  ASSERT_EQ(::mkfifo(NameBytes(fifo).c_str(), 0600), 0);
  const QString picture = NameFromBytes(folder + "/\xB0\xA1.bmp");
  const QString plain = dir.filePath(QStringLiteral("plain.bmp"));
  ASSERT_TRUE(testing::WriteBmp(
      tessivar::testing::MakeSyntheticRice({.width = 40, .height = 30, .seed = 2}), plain));
  ASSERT_EQ(::rename(QFile::encodeName(plain).constData(), NameBytes(picture).c_str()), 0);
  ASSERT_FALSE(QtCanOpenByName(picture));
  struct Case {
    QString name;
    QString error;  // empty: loaded
  };
  const Case cases[] = {
      {fifo, QStringLiteral("Cannot load the picture \"%1\": it is not a regular file.").arg(fifo)},
      {NameFromBytes(folder + "/\xB0\xA2.bmp"),
       QStringLiteral("Cannot load the picture \"%1\": the file does not exist.")
           .arg(NameFromBytes(folder + "/\xB0\xA2.bmp"))},
      {picture, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameBytes(c.name));
    const platform::qt::PictureLoad load = LoadNamedPicture(c.name, {});
    EXPECT_EQ(load.error, c.error);
    EXPECT_EQ(load.canvas.has_value(), c.error.isEmpty());
  }
}

}  // namespace
}  // namespace tessivar::measure
