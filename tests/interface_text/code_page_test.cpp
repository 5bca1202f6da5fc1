/*
 * Checks the conversions between the GBK bytes of texts and paths and Qt's strings. Texts are
 * decoded one way, to QString or UTF-8, while paths must survive the way to bytes and back.
 */
#include "interface_text/code_page.h"

#include <gtest/gtest.h>

#include "ui/texts.h"

namespace tessivar::interface_text {
namespace {

TEST(CodePage, GbkTextsDecodeToTheirChinese) {
  EXPECT_EQ(FromGbk(ui::texts::kMsgPickRejected),
            QStringLiteral("错误！垩白设置错误，请重新设置！"));
  EXPECT_EQ(GbkToUtf8(ui::texts::kMsgCannotOpenFile), " 错误！不能打开文件");
}

TEST(CodePage, PathsRoundTripThroughFileBytes) {
  // Kana and an emoji lie beside the Chinese, and the empty path must decode to an empty path, not
  // to a failure.
  for (const QString& path :
       {QStringLiteral("/home/lab/样品/第1批.bmp"), QStringLiteral("/tmp/a b,c.bmp"),
        QStringLiteral("/tmp/日本語😀.bmp"), QString()}) {
    SCOPED_TRACE(path.toStdString());
    const std::string bytes = PathToFileBytes(path);
    EXPECT_EQ(PathFromFileBytes(bytes), path);
  }
  // A GBK path stays byte for byte the same.
  EXPECT_EQ(PathToFileBytes(QStringLiteral("样品")), "\xD1\xF9\xC6\xB7");
}

// 0x81 opens a two-byte character that never follows.
TEST(CodePage, InvalidFileBytesAreRefused) {
  EXPECT_FALSE(PathFromFileBytes("\x81").has_value());
}

}  // namespace
}  // namespace tessivar::interface_text
