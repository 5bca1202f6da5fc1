// Every text constant, decoded from GBK, against the Chinese it must show.
#include "ui/texts.h"

#include <gtest/gtest.h>

#include "interface_text/code_page.h"
#include "ui/view_texts.h"

namespace tessivar::ui::texts {
namespace {

// Checks text constants in two ways, both through GbkToUtf8. Texts with fixed wording sit in a
// table of rows, each pairing a constant's raw bytes with the whole UTF-8 string it must give, and
// one test walks that table. The banner, the credits and the help text are only searched for
// fragments, so the rest of their wording can change without touching this code. The tests share
// no state and can run in either order.
struct Case {
  const char* name;
  // A view, not a copy: the constant's bytes must outlive the table.
  std::string_view bytes;
  // Compared byte for byte with the decoded text, so the compiler must keep these literals in
  // UTF-8.
  const char* expected;  // UTF-8
};

// Filled by hand, so a new constant is checked only once it has a row. Blanks and punctuation
// count: some messages begin with a space, the hints with four tabs, and kMsgRefreshChalkInvalid
// differs from kMsgCountSettingsInvalid only in its last character, "！" against "。".
const Case kCases[] = {
    {"kMsgMarkAllocationFailed", kMsgMarkAllocationFailed,
     "警告!请关闭其它应用程序，重新运行本系统！"},
    {"kMsgWrongExtension", kMsgWrongExtension, " 错误！文件扩展名有误"},
    {"kMsgCannotOpenFile", kMsgCannotOpenFile, " 错误！不能打开文件"},
    {"kMsgPickRejected", kMsgPickRejected, "错误！垩白设置错误，请重新设置！"},
    {"kMsgPrintFailed", kMsgPrintFailed, "错误！报告打印失败！"},
    {"kMsgRefreshBackgroundInvalid", kMsgRefreshBackgroundInvalid,
     "错误！垩白识别错误，请重新选择颜色！"},
    {"kMsgRefreshChalkInvalid", kMsgRefreshChalkInvalid, "错误！垩白设置错误，请重新选择！"},
    {"kMsgCountSettingsInvalid", kMsgCountSettingsInvalid, "错误！垩白设置错误，请重新选择。"},
    {"kMsgNoGrain", kMsgNoGrain, "警告！背景颜色设置错误，请重新选择背景颜色！"},
    {"kStatusOpenPicture", kStatusOpenPicture, "打开待分析的图片"},
    {"kStatusOpenFile", kStatusOpenFile, "打开垩白分析文件"},
    {"kStatusBackgroundSetting", kStatusBackgroundSetting, "设置背景颜色"},
    {"kStatusChalkSetting", kStatusChalkSetting, "请您手动设置垩白颜色范围"},
    {"kStatusRefreshBackground", kStatusRefreshBackground, "刷新背景设置"},
    {"kStatusRefreshChalk", kStatusRefreshChalk, "刷新垩白设置"},
    {"kStatusCount", kStatusCount, "统计垩白度"},
    {"kResultCounting", kResultCounting, "正在统计！请稍侯......"},
    {"kFilterPicture", kFilterPicture, "Bmp File (*.bmp)|*.bmp|"},
    {"kFilterAnalysis", kFilterAnalysis, "垩白分析文件 (*.tvr)|*.tvr|"},
    {"kHintSave", kHintSave, "\t\t\t\t将图片文件路径名和背景设置、垩白设置、统计结果保存为文件"},
    {"kHintOpenFile", kHintOpenFile, "\t\t\t\t打开一个已经统计过的垩白分析文件"},
    {"kHintOpenPicture", kHintOpenPicture, "\t\t\t\t打开一个BMP图片文件"},
    {"kHintAbout", kHintAbout, "\t\t\t\t有关本软件的详细信息"},
    {"kHintHelp", kHintHelp, "\t\t\t\t有关本软件的使用帮助"},
    {"kHintClose", kHintClose, "\t\t\t\t关闭应用程序"},
    {"kHintBackgroundSetting", kHintBackgroundSetting, "\t\t\t\t设置背景颜色"},
    {"kHintChalkSetting", kHintChalkSetting, "\t\t\t\t设置垩白颜色"},
    {"kHintStartStatistics", kHintStartStatistics, "\t\t\t\t根据背景和垩白设置，统计垩白比例"},
    {"kHintBackgroundRed", kHintBackgroundRed, "\t\t\t\t可以手工修改背景的红色值"},
    {"kHintBackgroundGreen", kHintBackgroundGreen, "\t\t\t\t可以手工修改背景的绿色值"},
    {"kHintBackgroundBlue", kHintBackgroundBlue, "\t\t\t\t可以手工修改背景的蓝色值"},
    {"kHintChalkRed", kHintChalkRed, "\t\t\t\t可以手工修改垩白的红色值"},
    {"kHintChalkGreen", kHintChalkGreen, "\t\t\t\t可以手工修改垩白的绿色值"},
    {"kHintChalkBlue", kHintChalkBlue, "\t\t\t\t可以手工修改垩白的蓝色值"},
    {"kHintRefreshBackground", kHintRefreshBackground, "\t\t\t\t刷新背景设置"},
    {"kHintRefreshChalk", kHintRefreshChalk, "\t\t\t\t刷新垩白设置"},
    {"kMainCaption", kMainCaption, "Tessivar"},
    {"kButtonOpenPicture", kButtonOpenPicture, "打开图片"},
    {"kButtonOpenFile", kButtonOpenFile, "打开文件"},
    {"kButtonBackgroundSetting", kButtonBackgroundSetting, "背景设置"},
    {"kButtonRefreshBackground", kButtonRefreshBackground, "刷新背景设置"},
    {"kButtonChalkSetting", kButtonChalkSetting, "垩白设置"},
    {"kButtonRefreshChalk", kButtonRefreshChalk, "刷新垩白设置"},
    {"kButtonStartStatistics", kButtonStartStatistics, "开始统计"},
    {"kButtonSave", kButtonSave, "保存"},
    {"kButtonPrint", kButtonPrint, "打印"},
    {"kButtonAbout", kButtonAbout, "关于"},
    {"kButtonHelp", kButtonHelp, "帮助"},
    {"kButtonClose", kButtonClose, "关闭"},
    {"kButtonOk", kButtonOk, "确定"},
    {"kLabelRed", kLabelRed, "RED"},
    {"kLabelBlue", kLabelBlue, "BLU"},
    {"kLabelGreen", kLabelGreen, "GRE"},
    {"kSpin1", kSpin1, "Spin1"},
    {"kSpin2", kSpin2, "Spin2"},
    {"kSpin3", kSpin3, "Spin3"},
    {"kAboutMenuEntry", kAboutMenuEntry, "关于 Tessivar(&A)..."},
    {"kAboutCaption", kAboutCaption, "关于..."},
    {"kMsgCannotLoadPicture", kMsgCannotLoadPicture, " 错误！不能打开图片文件："},
    {"kMsgCannotSaveFile", kMsgCannotSaveFile, " 错误！不能保存文件："},
    {"kAskReplaceFile", kAskReplaceFile, " 已存在，要替换它吗？"},
    {"kAboutVersion", kAboutVersion, "Tessivar 1.0 版"},
    {"kAboutName", kAboutName, "Tessivar1.0"},
    {"kHelpCaption", kHelpCaption, "帮助"},
    {"kAskSaveResult", kAskSaveResult, "结果尚未保存，是否保存？"},
};

// Whole strings are compared. ASCII is the same in both encodings, so "RED" keeps its three bytes,
// while "保存" goes from four bytes in GBK to six in UTF-8.
TEST(Texts, EveryConstantDecodesToItsChinese) {
  for (const Case& c : kCases) {
    // All rows fail at the same source line; the trace tells which constant it was.
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(interface_text::GbkToUtf8(c.bytes), c.expected);
  }
}

// The wording of these is the program's own; they must name the makers and say what
// the Help box is for.
TEST(Texts, BannerCreditsAndHelpNameTheMakersAndTheStandard) {
  EXPECT_NE(interface_text::GbkToUtf8(kBanner).find("Tessivar"), std::string::npos);
  EXPECT_NE(interface_text::GbkToUtf8(kBanner).find("开发者"), std::string::npos);
  for (const std::string_view credit : {kAboutCredit1, kAboutCredit2, kAboutCredit3}) {
    const std::string text = interface_text::GbkToUtf8(credit);
    // Needed beside the next check, which an empty text would pass.
    EXPECT_FALSE(text.empty());
    // Looks for the ASCII question mark only. Its byte never occurs inside a multi-byte UTF-8
    // character, so Chinese text cannot match by accident, nor does the full-width "？".
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
  }
  const std::string help = interface_text::GbkToUtf8(kHelpText);
  // Each part is searched from the start of the text, so their order in the help does not matter;
  // a missing part is printed with the failure.
  for (const char* part : {"垩白", "NY147-88", "客观", "准确", "图片"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace tessivar::ui::texts
