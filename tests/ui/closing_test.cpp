// Closing the window after a count: Close, Esc and the close box ask whether to save a
// count made since the last Save or Open file, and a save that does not happen keeps
// the window open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/view_texts.h"

namespace tessivar::ui::testing {
namespace {

using platform::SaveAnswer;

class ClosingTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
  }
  void Count() { dialog.OnCommand(kStartStatisticsButton); }
  std::size_t Asked() const { return platform.Calls("AskSave ").size(); }

  const std::string picturePath = scratch.Path("rice.bmp");
};

TEST_F(ClosingTest, WithoutACountNotSavedTheWindowEndsAtOnce) {
  const struct {
    const char* name;
    std::function<void()> step;
  } cases[] = {
      {"no count", [] {}},
      {"count saved",
       [this] {
         Count();
         Save(scratch.Path("a.tvr"));
       }},
      {"count, then a file opened",
       [this] {
         Save(scratch.Path("b.tvr"));
         Count();
         OpenFile(scratch.Path("b.tvr"));
       }},
      // The count's line is gone: there is nothing of it to save.
      {"count, then a pick that changes the colours",
       [this] {
         Count();
         dialog.OnCommand(kChalkSettingButton);
         dialog.OnLeftButtonDown({17, 20});
       }},
      {"count, then another picture",
       [this] {
         Count();
         OpenPicture(picturePath);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(picturePath);
    c.step();
    platform.ended.reset();
    platform.log.clear();
    dialog.OnCommand(kCloseButton);
    EXPECT_EQ(Asked(), 0u);
    EXPECT_EQ(platform.ended, platform::DialogEnd::kOk);
  }
}

TEST_F(ClosingTest, AfterACountCloseAndEscAskAndEndOnlyWhenTheAnswerAllows) {
  struct Case {
    const char* name;
    bool esc;
    SaveAnswer answer;
    std::optional<platform::DialogEnd> ended;
  };
  const Case cases[] = {
      {"Close, discard", false, SaveAnswer::kDiscard, platform::DialogEnd::kOk},
      {"Close, cancel", false, SaveAnswer::kCancel, std::nullopt},
      {"Esc, discard", true, SaveAnswer::kDiscard, platform::DialogEnd::kCancel},
      {"Esc, cancel", true, SaveAnswer::kCancel, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Count();
    platform.ended.reset();
    platform.log.clear();
    platform.saveAnswers = {c.answer};
    if (c.esc) {
      dialog.OnCancel();
    } else {
      dialog.OnCommand(kCloseButton);
    }
    EXPECT_EQ(platform.Calls("AskSave "),
              std::vector<std::string>{"AskSave " + std::string(texts::kAskSaveResult)});
    EXPECT_EQ(platform.ended, c.ended);
    // Nothing was saved.
    EXPECT_TRUE(platform.Calls("FileDialog").empty());
  }
}

TEST_F(ClosingTest, SaveThereRunsTheNormalSaveAndOnlyAWrittenFileEndsTheWindow) {
  Count();
  const std::string counted = dialog.resultText;
  // Cancelled in the save dialog: the window stays, and asks again next time.
  platform.saveAnswers = {SaveAnswer::kSave};
  dialog.OnCancel();
  EXPECT_FALSE(platform.ended.has_value());
  // A folder that does not exist: the save fails, says so, and the window stays.
  platform.saveAnswers = {SaveAnswer::kSave};
  Choose(scratch.Path("missing/run"));
  dialog.OnCancel();
  EXPECT_FALSE(platform.ended.has_value());
  EXPECT_EQ(platform.Calls("Message ").size(), 1u);
  // Saved: the window ends, and the file holds the count's line.
  platform.saveAnswers = {SaveAnswer::kSave};
  Choose(scratch.Path("run"));
  dialog.OnCancel();
  EXPECT_EQ(platform.ended, platform::DialogEnd::kCancel);
  EXPECT_EQ(Asked(), 3u);
  const std::string bytes = ReadBytes(scratch.Path("run.tvr"));
  EXPECT_TRUE(bytes.ends_with(counted));
}

}  // namespace
}  // namespace tessivar::ui::testing
