// The status hints: each control's hint after four tabs, the banner for every other
// control, and the pushes that write every field.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

TEST_F(CommandTest, EachTickShowsTheHintOfTheFocusedControlOrTheBanner) {
  struct Case {
    std::optional<ControlId> focus;
    const char* expected;  // after the four tabs; nullptr for the banner
  };
  // The texts as the hints must read them, in Chinese.
  const Case cases[] = {
      {1004, "将图片文件路径名和背景设置、垩白设置、统计结果保存为文件"},
      {1002, "打开一个已经统计过的垩白分析文件"},
      {1003, "打开一个BMP图片文件"},
      {1007, "有关本软件的详细信息"},
      {1006, "有关本软件的使用帮助"},
      {1000, "关闭应用程序"},
      {1010, "设置背景颜色"},
      {1012, "设置垩白颜色"},
      {1014, "根据背景和垩白设置，统计垩白比例"},
      {1030, "可以手工修改背景的红色值"},
      {1032, "可以手工修改背景的绿色值"},
      {1031, "可以手工修改背景的蓝色值"},
      {1035, "可以手工修改垩白的红色值"},
      {1037, "可以手工修改垩白的绿色值"},
      {1036, "可以手工修改垩白的蓝色值"},
      {1040, "刷新背景设置"},
      {1041, "刷新垩白设置"},
      {1005, nullptr},
      {1015, nullptr},
      {1008, nullptr},
      {1009, nullptr},
      {std::nullopt, nullptr},
  };
  // The hints are compared through their comments' Chinese, so map the GBK constants.
  const std::map<std::string, std::string_view> gbk = {
      {"将图片文件路径名和背景设置、垩白设置、统计结果保存为文件", texts::kHintSave},
      {"打开一个已经统计过的垩白分析文件", texts::kHintOpenFile},
      {"打开一个BMP图片文件", texts::kHintOpenPicture},
      {"有关本软件的详细信息", texts::kHintAbout},
      {"有关本软件的使用帮助", texts::kHintHelp},
      {"关闭应用程序", texts::kHintClose},
      {"设置背景颜色", texts::kHintBackgroundSetting},
      {"设置垩白颜色", texts::kHintChalkSetting},
      {"根据背景和垩白设置，统计垩白比例", texts::kHintStartStatistics},
      {"可以手工修改背景的红色值", texts::kHintBackgroundRed},
      {"可以手工修改背景的绿色值", texts::kHintBackgroundGreen},
      {"可以手工修改背景的蓝色值", texts::kHintBackgroundBlue},
      {"可以手工修改垩白的红色值", texts::kHintChalkRed},
      {"可以手工修改垩白的绿色值", texts::kHintChalkGreen},
      {"可以手工修改垩白的蓝色值", texts::kHintChalkBlue},
      {"刷新背景设置", texts::kHintRefreshBackground},
      {"刷新垩白设置", texts::kHintRefreshChalk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus ? std::to_string(*c.focus) : "no focus");
    platform.focus = c.focus;
    dialog.statusText = "written by a command";
    platform.log.clear();
    dialog.OnTimer(kHintTimerId);
    const std::string expected =
        c.expected == nullptr ? std::string(texts::kBanner) : std::string(gbk.at(c.expected));
    EXPECT_EQ(dialog.statusText, expected);
    EXPECT_EQ(platform.fields[kStatusLine], expected);
    if (c.expected != nullptr) {
      EXPECT_TRUE(expected.starts_with("\t\t\t\t"));
    }
    // A push writes every bound field, not only the status line.
    EXPECT_EQ(platform.Calls("SetText").size(), 10u);
  }
}

TEST_F(CommandTest, TheNextTickReplacesTheTextACommandWrote) {
  const std::string path = scratch.Path("rice.bmp");
  platform.pictures[path] = TwoGrains();
  OpenPicture(path);
  EXPECT_EQ(platform.timers, (std::map<int, int>{{kHintTimerId, 200}}));
  // A mouse click on the button gives it the focus.
  platform.focus = kBackgroundSettingButton;
  dialog.OnCommand(kBackgroundSettingButton);
  EXPECT_EQ(platform.fields[kStatusLine], texts::kStatusBackgroundSetting);
  dialog.OnTimer(kHintTimerId);
  EXPECT_EQ(platform.fields[kStatusLine], texts::kHintBackgroundSetting);
}

TEST_F(CommandTest, TicksOfAnotherTimerAreNotHints) {
  platform.focus = kSaveButton;
  platform.log.clear();
  dialog.OnTimer(kHintTimerId + 1);
  EXPECT_TRUE(platform.log.empty());
}

}  // namespace
}  // namespace tessivar::ui::testing
