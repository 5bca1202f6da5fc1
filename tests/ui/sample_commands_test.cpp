// The sample details in the window's handlers: the box that asks for them, from their
// button and before Print; the file that keeps them beside the analysis file, written by
// Save and read by Open file; a new picture a new sample.
#include <gtest/gtest.h>

#include <fstream>

#include "file/sample_details.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/sample_texts.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

using Fields = std::map<platform::ControlId, std::string>;

const Fields kGiven = {{kSampleIdField, "S-1"},
                       {kVarietyField, "南粳 9108"},
                       {kLotField, "A3"},
                       {kOperatorField, "张三"},
                       {kNotesField, "两行\n备注"}};
const file::SampleDetails kGivenDetails{"S-1", "南粳 9108", "A3", "张三", "两行\n备注"};

class SampleCommandsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    platform.pictures[picturePath] = TwoGrains();
    OpenPicture(picturePath);
  }
  void GiveDetails(const Fields& fields) {
    platform.formAnswers.push_back(fields);
    dialog.OnCommand(kSampleDetailsButton);
  }

  const std::string picturePath = scratch.Path("rice.bmp");
};

TEST_F(SampleCommandsTest, TheirButtonAsksForThemAndCancelKeepsThemAsTheyWere) {
  EXPECT_TRUE(platform.enabled[kSampleDetailsButton]);
  GiveDetails(kGiven);
  EXPECT_EQ(platform.Calls("FormBox ").back(), "FormBox 140");
  EXPECT_EQ(platform.forms.back(), Fields({{kSampleIdField, ""},
                                           {kVarietyField, ""},
                                           {kLotField, ""},
                                           {kOperatorField, ""},
                                           {kNotesField, ""}}));
  EXPECT_EQ(dialog.SampleDetails(), kGivenDetails);
  platform.formAnswers.push_back(std::nullopt);
  dialog.OnCommand(kSampleDetailsButton);
  // The box opened with them, and Cancel left them.
  EXPECT_EQ(platform.forms.back(), kGiven);
  EXPECT_EQ(dialog.SampleDetails(), kGivenDetails);
}

TEST_F(SampleCommandsTest, PrintAsksForThemFirstAndACancelledBoxPrintsNothing) {
  platform.formAnswers.push_back(std::nullopt);
  dialog.OnCommand(kPrintButton);
  EXPECT_TRUE(platform.printed.empty());
  platform.formAnswers.push_back(kGiven);
  dialog.OnCommand(kPrintButton);
  ASSERT_EQ(platform.printed.size(), 1u);
  EXPECT_EQ(platform.printed.back().details, kGivenDetails);
  // Given before, they are what the box opens with.
  dialog.OnCommand(kPrintButton);
  EXPECT_EQ(platform.forms.back(), kGiven);
}

TEST_F(SampleCommandsTest, AFieldTooLongIsCutWhereACharacterStartsAndHoldsNoZero) {
  std::string longest;
  while (longest.size() < file::kMaxSampleDetailBytes + 10) longest += "垩";
  GiveDetails({{kNotesField, longest}, {kLotField, std::string("a\0b", 3)}});
  const std::string& notes = dialog.SampleDetails().notes;
  EXPECT_LE(notes.size(), file::kMaxSampleDetailBytes);
  EXPECT_GT(notes.size(), file::kMaxSampleDetailBytes - 3);
  EXPECT_EQ(notes.size() % 3, 0u);
  EXPECT_EQ(dialog.SampleDetails().lot, "ab");
}

TEST_F(SampleCommandsTest, SaveKeepsThemBesideTheAnalysisFileAndOpenFileBringsThemBack) {
  GiveDetails(kGiven);
  Save(scratch.Path("rice"));
  const file::SampleDetailsFile kept =
      file::ReadSampleDetailsFile(scratch.Path("rice.sample.json"));
  ASSERT_EQ(kept.outcome, file::SampleDetailsRead::kRead) << kept.reason;
  EXPECT_EQ(kept.details, kGivenDetails);
  // A new picture is a new sample.
  OpenPicture(picturePath);
  EXPECT_TRUE(dialog.SampleDetails().Empty());
  OpenFile(scratch.Path("rice.tvr"));
  EXPECT_EQ(dialog.SampleDetails(), kGivenDetails);
  // Taken away and saved again: the file holds none, so they never come back.
  GiveDetails({{kSampleIdField, ""},
               {kVarietyField, ""},
               {kLotField, ""},
               {kOperatorField, ""},
               {kNotesField, ""}});
  platform.yesNoAnswers = {true};
  Save(scratch.Path("rice"));
  OpenFile(scratch.Path("rice.tvr"));
  EXPECT_TRUE(dialog.SampleDetails().Empty());
  EXPECT_TRUE(platform.Calls("Message ").empty());
}

TEST_F(SampleCommandsTest, ADamagedFileOfDetailsIsNamedAtOpenFileAndTheDetailsStayEmpty) {
  GiveDetails(kGiven);
  Save(scratch.Path("rice"));
  std::ofstream(scratch.Path("rice.sample.json")) << "{\"lot\": 7}";
  OpenFile(scratch.Path("rice.tvr"));
  EXPECT_TRUE(dialog.SampleDetails().Empty());
  ASSERT_FALSE(platform.Calls("Message ").empty());
  EXPECT_EQ(platform.Calls("Message ").back(), "Message " +
                                                   std::string(texts::kMsgCannotReadSampleDetails) +
                                                   scratch.Path("rice.sample.json") + " | <none>");
  // The analysis file itself opened as ever.
  EXPECT_EQ(dialog.imagePath, picturePath);
}

}  // namespace
}  // namespace tessivar::ui::testing
