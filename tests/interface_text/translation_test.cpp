// The interface language: its choice, the catalogs' coverage of the window's texts and
// their tidiness, and the translation of texts composed of a known text and data.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "core/result_line.h"
#include "interface_text/chinese_text.h"
#include "interface_text/code_page.h"
#include "interface_text/interface_language.h"
#include "interface_text/interface_translation.h"
#include "interface_text/shown_text.h"
#include "tests/interface_text/translation_support.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::interface_text {
namespace {

using translation_testing::ReadTextConstants;
using translation_testing::TextHeaders;

// Starts from an empty environment, so the locale of the machine running the tests cannot leak
// into a case.
QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : vars) environment.insert(name, value);
  return environment;
}

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the first one that is not empty decides
// alone. Any zh locale gives Chinese, whatever its region or encoding, and everything else
// English. Of a LANGUAGE list only the first entry counts: "en_US:zh_CN" is English although
// Chinese follows.
TEST(InterfaceLanguage, FollowsTheFirstLocaleVariableSet) {
  struct Case {
    const char* name;
    QProcessEnvironment environment;
    Language expected;
  };
  const Case cases[] = {
      {"nothing set", Environment({}), Language::kEnglish},
      {"LANG Chinese", Environment({{"LANG", "zh_CN.UTF-8"}}), Language::kChinese},
      {"LANG Taiwanese Chinese", Environment({{"LANG", "zh_TW.Big5"}}), Language::kChinese},
      {"LANG German", Environment({{"LANG", "de_DE.UTF-8"}}), Language::kEnglish},
      {"LANG C", Environment({{"LANG", "C"}}), Language::kEnglish},
      {"LC_MESSAGES before LANG",
       Environment({{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}), Language::kChinese},
      {"LC_ALL before LC_MESSAGES",
       Environment({{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}),
       Language::kEnglish},
      {"LANGUAGE before LC_ALL", Environment({{"LC_ALL", "en_GB.UTF-8"}, {"LANGUAGE", "zh_CN"}}),
       Language::kChinese},
      {"LANGUAGE list, first entry decides", Environment({{"LANGUAGE", "en_US:zh_CN"}}),
       Language::kEnglish},
      {"LANGUAGE list starting with Chinese", Environment({{"LANGUAGE", "zh:en"}}),
       Language::kChinese},
      {"empty LANGUAGE is skipped", Environment({{"LANGUAGE", ""}, {"LANG", "zh_SG.UTF-8"}}),
       Language::kChinese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LanguageFromEnvironment(c.environment), c.expected);
  }
}

TEST(InterfaceLanguage, TheLangOptionOverridesTheEnvironment) {
  // The environment says Chinese while the default without variables is English, so a case that
  // expects Chinese shows that the environment was really used.
  const QProcessEnvironment chinese = Environment({{"LANG", "zh_CN.UTF-8"}});
  struct Case {
    QStringList arguments;
    Language expected;
    bool error;
  };
  // The last --lang wins. An unknown, missing or empty value sets an error and still leaves a
  // usable language, that of the environment.
  const Case cases[] = {
      {{"tessivar"}, Language::kChinese, false},
      {{"tessivar", "--lang", "en"}, Language::kEnglish, false},
      {{"tessivar", "--lang=en"}, Language::kEnglish, false},
      {{"tessivar", "--lang", "en", "--lang", "zh"}, Language::kChinese, false},
      {{"tool", "a.bmp", "--lang=en", "b.bmp"}, Language::kEnglish, false},
      // After "--" every argument is an input.
      {{"tool", "--", "--lang=en"}, Language::kChinese, false},
      {{"tessivar", "--lang", "fr"}, Language::kChinese, true},
      {{"tessivar", "--lang"}, Language::kChinese, true},
      {{"tessivar", "--lang="}, Language::kChinese, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LanguageChoice choice = ChooseLanguage(c.arguments, chinese);
    EXPECT_EQ(choice.language, c.expected);
    EXPECT_EQ(!choice.error.isEmpty(), c.error) << choice.error.toStdString();
  }
}

// The other coverage tests rest on ReadTextConstants, so its result is compared with the constants
// compiled into this test. A constant the reader missed would come out of the map as an empty
// string and fail here.
TEST(TranslationCoverage, TheHeadersAreReadAsTheCompilerReadsThem) {
  std::map<std::string, std::string> read;
  for (const auto& constant : ReadTextConstants(TESSIVAR_SOURCE_DIR "/ui/texts.h")) {
    read[constant.name] = constant.bytes;
  }
  // Tabs, a literal split before "BMP" so the hex escape ends, the longest text.
  EXPECT_EQ(read["kHintSave"], ui::texts::kHintSave);
  EXPECT_EQ(read["kHintOpenPicture"], ui::texts::kHintOpenPicture);
  EXPECT_EQ(read["kHelpText"], ui::texts::kHelpText);
  EXPECT_EQ(read["kLabelRed"], ui::texts::kLabelRed);
}

TEST(TranslationCoverage, EveryWindowTextHasAnEnglishEntry) {
  // The catalog is asked directly, not through ShownFromGbk, which shows an unknown text unchanged
  // and so would not tell a missing entry from a translated one.
  PatternTranslator english;
  ASSERT_TRUE(english.LoadCatalog(QStringLiteral(":/tessivar/translations/tessivar_en.qm"),
                                  QStringLiteral(":/tessivar/translations/tessivar_en.ts")));
  const std::vector<std::string> headers = TextHeaders();
  ASSERT_FALSE(headers.empty());
  for (const std::string& header : headers) {
    const auto constants = ReadTextConstants(header);
    // A header that yields no constants would let the loop below pass without checking anything.
    EXPECT_FALSE(constants.empty()) << header;
    for (const auto& constant : constants) {
      SCOPED_TRACE(header + ": " + constant.name);
      const QString source = translation_testing::DecodedText(header, constant.bytes);
      const QString shown = english.translate(kTextContext, source.toUtf8().constData());
      EXPECT_FALSE(shown.isEmpty()) << "no English entry for \"" << source.toStdString() << '"';
      // Catches an entry whose translation still holds Chinese, such as a copy of its source.
      EXPECT_FALSE(interface_text::HoldsChinese(shown)) << shown.toStdString();
    }
  }
}

TEST(TranslationCoverage, ComposedWindowTextsShowInEnglish) {
  // Must live until the end of the test, since the translation applies only while this object
  // exists.
  const InterfaceTranslation translation(Language::kEnglish);
  ASSERT_TRUE(translation.ProgramCatalogLoaded());
  const std::string path = "/data/\xD1\xF9\xC6\xB7.bmp";  // "/data/样品.bmp" in GBK
  struct Case {
    const char* name;
    std::string gbk;
    QString expected;
  };
  // Known texts are translated and the data between or behind them is kept as it is. 7099 of 40507
  // units gives 17.525%. A file named "%1.tvr" must not be taken for a placeholder, and the known
  // word 保存 inside a path must not become "Save". If any word of a composed text is unknown, as in
  // "保存 12 样品", the whole text stays untranslated instead of mixing languages.
  const Case cases[] = {
      {"result line", core::ResultLine({40507, 7099}),
       QStringLiteral("Grain: 40507 units, chalk: 7099 units, chalk degree: 17.525%!")},
      {"result line, degree padded", core::ResultLine({1000, 1}),
       QStringLiteral("Grain: 1000 units, chalk: 1 units, chalk degree: 0.100%!")},
      {"load failure keeps the path", std::string(ui::texts::kMsgCannotLoadPicture) + path,
       QStringLiteral(" Error! Cannot open the picture file: /data/样品.bmp")},
      {"save failure, data holding a placeholder",
       std::string(ui::texts::kMsgCannotSaveFile) + "/tmp/%1.tvr",
       QStringLiteral(" Error! Cannot save the file: /tmp/%1.tvr")},
      {"replace question", "/data/a.tvr" + std::string(ui::texts::kAskReplaceFile),
       QStringLiteral("/data/a.tvr already exists. Replace it?")},
      {"a path in a message is data, also where it holds a known word",
       std::string(ui::texts::kMsgCannotLoadPicture) + "/data/\xB1\xA3\xB4\xE6.bmp",
       QStringLiteral(" Error! Cannot open the picture file: /data/保存.bmp")},
      {"known pieces with figures between them",
       std::string(ui::texts::kStatusCount) + " 12 " + std::string(ui::texts::kButtonSave),
       QStringLiteral("Count the chalk degree 12 Save")},
      {"the longest known piece wins",
       std::string(ui::texts::kButtonRefreshBackground) + " 3 " +
           std::string(ui::texts::kButtonBackgroundSetting),
       QStringLiteral("Refresh bkgd 3 Set bkgd")},
      {"the grain line, known pieces, not a shape of punctuation alone",
       std::string(ui::texts::kSampleGrains) + "39" + std::string(ui::texts::kSampleChalkyGrains) +
           "17" + std::string(ui::texts::kSampleRate) + "43.590%",
       QStringLiteral("Grains 39, chalky 17, rate 43.590%")},
      {"known words in a path of a message no catalog knows stay",
       interface_text::ToGbk(
           QStringLiteral("Cannot load the picture \"/data/垩白度 1/保存.bmp\": it cannot be "
                          "decoded.")),
       QStringLiteral(
           "Cannot load the picture \"/data/垩白度 1/保存.bmp\": it cannot be decoded.")},
      {"a known word beside an unknown one is not half translated",
       std::string(ui::texts::kButtonSave) + " 12 " + interface_text::ToGbk(QStringLiteral("样品")),
       QStringLiteral("保存 12 样品")},
      {"a number is data", "12345", QStringLiteral("12345")},
      {"a path alone is data", path, QStringLiteral("/data/样品.bmp")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownFromGbk(c.gbk), c.expected);
  }
}

TEST(TranslationCoverage, ChineseShowsTheProgramsOwnTextsAndQtsInChinese) {
  const InterfaceTranslation translation(Language::kChinese);
  EXPECT_TRUE(translation.QtCatalogLoaded());
  // The window's texts are Chinese already, so here they are only decoded from GBK.
  EXPECT_EQ(ShownFromGbk(ui::texts::kButtonOpenPicture), QStringLiteral("打开图片"));
  EXPECT_EQ(ShownFromGbk(core::ResultLine({40507, 7099})),
            QStringLiteral("米粒共： 40507 单位,垩白共： 7099 单位,垩白度为： 17.525%！"));
  // This text is Qt's own, so it shows that Qt's catalog is in use, not just loaded.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
  // The batch tool's reasons, a known reason inside a known message.
  EXPECT_EQ(Shown(QStringLiteral("Cannot load the picture \"/x.bmp\": it cannot be decoded "
                                 "(Unsupported image format).")),
            QStringLiteral("不能读取图片“/x.bmp”：无法解码（Unsupported image format）。"));
}

TEST(TranslationCoverage, NothingIsTranslatedOnceTheTranslationEnds) {
  {
    // The inner block ends the object's life before the last check. Without that clean-up one
    // test's language would carry over into the next.
    const InterfaceTranslation translation(Language::kEnglish);
    EXPECT_EQ(ShownFromGbk(ui::texts::kButtonSave), QStringLiteral("Save"));
  }
  EXPECT_EQ(ShownFromGbk(ui::texts::kButtonSave), QStringLiteral("保存"));
}

// The set of placeholders %1 to %99 a text uses.
QSet<QString> Placeholders(const QString& text) {
  // A second digit belongs to the placeholder, so "%12" is one placeholder and not "%1" before a
  // 2. A percent sign without a number, as in "17.525%!", is none.
  static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    found.insert(match.captured());
  }
  return found;
}

// Works on the catalog sources in the source tree, read as a stream: each source text is
// remembered until its translation element arrives, and the two are then compared. This relies on
// the source coming first within a message.
TEST(TranslationCatalogs, AreTidy) {
  for (const char* name : {"tessivar_en.ts", "tessivar_zh_CN.ts"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(TESSIVAR_SOURCE_DIR "/translations/") + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QSet<QString> sources;
    QString source;
    while (!reader.atEnd()) {
      if (reader.readNext() != QXmlStreamReader::StartElement) continue;
      // The same source may occur in several contexts, so repeats are looked for within one
      // context only.
      if (reader.name() == QStringLiteral("context")) sources.clear();
      if (reader.name() == QStringLiteral("source")) {
        source = reader.readElementText();
        EXPECT_FALSE(sources.contains(source)) << "twice: " << source.toStdString();
        sources.insert(source);
      } else if (reader.name() == QStringLiteral("translation")) {
        SCOPED_TRACE(source.toStdString());
        // Unfinished, obsolete and vanished entries are left out of the .qm.
        EXPECT_TRUE(reader.attributes().value(QStringLiteral("type")).isEmpty());
        // By default readElementText raises an error on a nested element, so a translation with
        // plural forms would show up in the hasError check below.
        const QString translation = reader.readElementText();
        EXPECT_FALSE(translation.isEmpty());
        // Compared as sets: a translation may reorder or repeat placeholders, but one lost or
        // invented would drop a value or show a bare "%2".
        EXPECT_EQ(Placeholders(translation), Placeholders(source));
      }
    }
    // atEnd is also true after a parse error, so without this check a broken file would pass with
    // only its first part read.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Holds the sources of the last context, and is empty if the loop met no source element at
    // all.
    EXPECT_FALSE(sources.isEmpty());
  }
}

}  // namespace
}  // namespace tessivar::interface_text
