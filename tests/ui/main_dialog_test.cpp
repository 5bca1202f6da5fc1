/*
 * Drives a MainDialog against a FakePlatform, which records the dialog's calls as text lines such
 * as "SetText 1011 0" and holds the field texts. The tests call the dialog's handlers directly,
 * then compare the log, the fields and the dialog's members with what is expected. Data moves both
 * ways between members and controls: Push writes the members out, Pull reads the controls back,
 * both in the order of kBoundOrder. Start-up already fills the log, so tests that check the exact
 * calls of a later action clear it first.
 */
#include "ui/main_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/fake_platform.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui {
namespace {

using testing::FakePlatform;

// The bound order of the data exchange.
const std::vector<int> kBoundOrder = {1011, 1013, 1015, 1031, 1032, 1030, 1036, 1037, 1035, 1008};
// The controls the group switches, in the order they are switched.
const std::vector<int> kGroupOrder = {1005, 1004, 1009, 1010, 1016, 1012, 1017, 1014,
                                      1030, 1032, 1031, 1035, 1037, 1036, 1038, 1027,
                                      1039, 1026, 1034, 1033, 1040, 1041};

// Takes the number after the first space of each line; stoi stops at the first character that is
// no digit, so "SetText 1011 0" gives 1011. A line without a number there makes stoi throw, which
// fails the test.
std::vector<int> IdsOf(const std::vector<std::string>& calls) {
  std::vector<int> ids;
  for (const std::string& call : calls) {
    const std::size_t space = call.find(' ');
    ids.push_back(std::stoi(call.substr(space + 1)));
  }
  return ids;
}

// Matches whole lines and returns the first hit. A missing line is a non-fatal failure, and the
// log's size comes back so that the caller's comparisons still run.
std::size_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] == line) return i;
  }
  ADD_FAILURE() << "no call " << line;
  return log.size();
}

class MainDialogTest : public ::testing::Test {
 protected:
  // Must stay declared before dialog, whose constructor takes it: members are built in declaration
  // order and destroyed in reverse.
  FakePlatform platform;
  MainDialog dialog{platform};
};

TEST_F(MainDialogTest, StartUpDisablesTheGroupFocusesOpenPictureAndShowsTheBanner) {
  dialog.OnInitDialog();

  std::vector<int> switched;
  for (const std::string& call : platform.Calls("Enable ")) {
    EXPECT_TRUE(call.ends_with(" off")) << call;
    // "Enable " is seven characters long, so the id starts at index 7, and stoi stops at the space
    // before "off".
    switched.push_back(std::stoi(call.substr(7)));
  }
  EXPECT_EQ(switched, kGroupOrder);
  // These controls must stay out of the group; 1003, for one, receives the focus at start-up.
  // count() looks without inserting an entry, as operator[] would.
  for (const int never : {1003, 1002, 1007, 1006, 1000}) {
    EXPECT_EQ(platform.enabled.count(never), 0u) << never;
  }
  EXPECT_EQ(platform.focus, kOpenPictureButton);
  EXPECT_EQ(platform.fields[kStatusLine], texts::kBanner);
  EXPECT_EQ(dialog.statusText, texts::kBanner);
  ASSERT_FALSE(platform.log.empty());
  EXPECT_EQ(platform.log.back(), "Cursor arrow");
  EXPECT_EQ(platform.Calls("Cursor ").size(), 1u);
  // The 16 is the entry's command id, 0x0010, the value OnSystemCommand answers with the About
  // box.
  EXPECT_EQ(platform.Calls("SystemMenu "),
            std::vector<std::string>{"SystemMenu " + std::string(texts::kAboutMenuEntry) + " 16"});
  EXPECT_EQ(platform.Calls("ProgramIcon").size(), 1u);
  // Nothing is opened, loaded or timed at start-up.
  EXPECT_TRUE(platform.Calls("FileDialog").empty());
  EXPECT_TRUE(platform.Calls("StartTimer").empty());
  EXPECT_FALSE(platform.ended.has_value());

  const core::AnalysisState& state = dialog.State();
  EXPECT_EQ(state.tolerance, 60);
  EXPECT_FALSE(state.busy);
  EXPECT_FALSE(state.grainOutlineShown);
  EXPECT_FALSE(state.chalkOutlineShown);
  EXPECT_EQ(state.pickMode, core::PickMode::kIdle);
  EXPECT_TRUE(state.grainMarks.Empty());
  EXPECT_TRUE(state.chalkMarks.Empty());
}

TEST_F(MainDialogTest, StartUpRunsItsStepsInOrder) {
  dialog.OnInitDialog();
  const std::vector<std::string>& log = platform.log;
  // The platform's initial push writes empty texts and zero echoes first.
  ASSERT_GE(log.size(), kBoundOrder.size());
  EXPECT_EQ(log.front(), "SetText 1011 0");
  const std::size_t menu =
      IndexOf(log, "SystemMenu " + std::string(texts::kAboutMenuEntry) + " 16");
  const std::size_t icon = IndexOf(log, "ProgramIcon");
  const std::size_t firstEnable = IndexOf(log, "Enable 1005 off");
  const std::size_t lastEnable = IndexOf(log, "Enable 1041 off");
  const std::size_t focus = IndexOf(log, "Focus 1003");
  const std::size_t pull = IndexOf(log, "GetText 1011");
  // The initial push also writes control 1008, but with an empty text, so only the full line with
  // the banner identifies the later push.
  const std::size_t banner = IndexOf(log, "SetText 1008 " + std::string(texts::kBanner));
  // The ten lines of the first push take indexes 0 to 9, so the menu entry may come at 10 at the
  // earliest.
  EXPECT_LT(kBoundOrder.size() - 1, menu);
  EXPECT_LT(menu, icon);
  EXPECT_LT(icon, firstEnable);
  EXPECT_LT(lastEnable, focus);
  EXPECT_LT(focus, pull);
  EXPECT_LT(pull, banner);
  EXPECT_EQ(banner + 1, log.size() - 1);  // then only the arrow pointer
}

TEST_F(MainDialogTest, PushWritesEveryMemberInTheBoundOrder) {
  // 0x00332211 is 51 * 65536 + 34 * 256 + 17 = 3351057 in the field. The chalk word is the largest
  // 32-bit value, which signed formatting would turn into -1.
  dialog.backgroundWordEcho = 0x00332211;
  dialog.chalkWordEcho = 4294967295u;
  dialog.resultText = "result";
  // Six different values, so that a swapped control shows up: each triple is written lo, mid, hi,
  // though the struct lists hi first.
  dialog.backgroundEcho = {.hi = 3, .mid = 2, .lo = 1};
  dialog.chalkEcho = {.hi = 6, .mid = 5, .lo = 4};
  dialog.statusText = "status";
  dialog.Push();

  EXPECT_EQ(platform.log,
            (std::vector<std::string>{"SetText 1011 3351057", "SetText 1013 4294967295",
                                      "SetText 1015 result", "SetText 1031 1", "SetText 1032 2",
                                      "SetText 1030 3", "SetText 1036 4", "SetText 1037 5",
                                      "SetText 1035 6", "SetText 1008 status"}));
}

TEST_F(MainDialogTest, PullReadsEveryControlInTheBoundOrder) {
  platform.fields = {{1011, "7"}, {1013, " 16777215 "}, {1015, "r"}, {1031, "1"}, {1032, "2"},
                     {1030, "3"}, {1036, "4"},          {1037, "5"}, {1035, "6"}, {1008, "s"}};
  EXPECT_EQ(dialog.Pull(), PullOutcome::kPulled);

  // Taking the ids of the whole log also proves that Pull makes no calls beyond the ten reads.
  EXPECT_EQ(IdsOf(platform.log), kBoundOrder);
  EXPECT_EQ(dialog.backgroundWordEcho, 7u);
  EXPECT_EQ(dialog.chalkWordEcho, 16777215u);
  EXPECT_EQ(dialog.resultText, "r");
  EXPECT_EQ(dialog.backgroundEcho, (ComponentEcho{.hi = 3, .mid = 2, .lo = 1}));
  EXPECT_EQ(dialog.chalkEcho, (ComponentEcho{.hi = 6, .mid = 5, .lo = 4}));
  EXPECT_EQ(dialog.statusText, "s");
}

TEST_F(MainDialogTest, PullStopsAtAFieldThatHoldsNoUnsignedNumber) {
  struct Case {
    const char* text;
    bool valid;
    std::uint32_t value;
  };
  // The limits of a field: blanks around the digits are accepted, blanks between them are not, and
  // 4294967296 is one more than 32 bits can hold.
  const Case cases[] = {
      {"0", true, 0},           {"4294967295", true, 4294967295u},
      {"\t12 ", true, 12},      {"", false, 0},
      {"abc", false, 0},        {"-1", false, 0},
      {"4294967296", false, 0}, {"12x", false, 0},
      {"1 2", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakePlatform fake;
    MainDialog subject(fake);
    // Start values that no case supplies, so an untouched member can be told from one that was
    // read.
    subject.backgroundEcho.lo = 99;
    subject.statusText = "before";
    fake.fields = {{1011, "1"}, {1013, "2"}, {1015, ""},  {1031, c.text}, {1032, "5"},
                   {1030, "6"}, {1036, "7"}, {1037, "8"}, {1035, "9"},    {1008, "after"}};
    const PullOutcome outcome = subject.Pull();
    EXPECT_EQ(outcome == PullOutcome::kPulled, c.valid);
    // Holds for bad input too: 1013 is read before 1031, and a stopped Pull keeps what it has
    // already stored.
    EXPECT_EQ(subject.chalkWordEcho, 2u);
    EXPECT_EQ(subject.backgroundEcho.lo, c.valid ? c.value : 99u);
    // Fields after the bad one are not read.
    EXPECT_EQ(subject.statusText, c.valid ? "after" : "before");
  }
}

TEST_F(MainDialogTest, ShowBackgroundAndShowChalkCopyTheSettingsIntoTheEchoes) {
  // The word comes first, then hi, mid and lo: 0x33 is 51 for 1030, 0x22 is 34 for 1032, 0x11 is
  // 17 for 1031.
  dialog.State().background = {0x00332211u, 0x33, 0x22, 0x11};
  dialog.ShowBackground();
  EXPECT_EQ(platform.fields[1011], "3351057");
  EXPECT_EQ(platform.fields[1030], "51");
  EXPECT_EQ(platform.fields[1032], "34");
  EXPECT_EQ(platform.fields[1031], "17");
  // One call makes exactly one full push, not just writes to the background's own fields.
  EXPECT_EQ(platform.Calls("SetText").size(), kBoundOrder.size());

  // The chalk word and its thresholds may differ; each goes to its own field.
  dialog.State().chalk = {0x00FFFFFFu, 159, 158, 157};
  dialog.ShowChalk();
  EXPECT_EQ(platform.fields[1013], "16777215");
  EXPECT_EQ(platform.fields[1035], "159");
  EXPECT_EQ(platform.fields[1037], "158");
  EXPECT_EQ(platform.fields[1036], "157");
  // The second push rewrites the background word from its member, so showing the chalk must leave
  // that member alone.
  EXPECT_EQ(platform.fields[1011], "3351057");
}

TEST_F(MainDialogTest, EnableGroupSwitchesTheListedControlsInOrder) {
  dialog.EnableGroup(true);
  EXPECT_EQ(IdsOf(platform.Calls("Enable ")), kGroupOrder);
  for (const int id : kGroupOrder) EXPECT_TRUE(platform.enabled[id]) << id;
  // Equal sizes mean that switching the group makes no other platform call.
  EXPECT_EQ(platform.Calls("Enable ").size(), platform.log.size());
}

TEST_F(MainDialogTest, FillSwatchPassesTheColourToThePlatform) {
  // 0x9F is 159, so the logged word is 159 * 65536 + 159 * 256 + 159 = 10461087.
  dialog.FillSwatch(kChalkSwatch, 0x009F9F9Fu);
  EXPECT_EQ(platform.log, std::vector<std::string>{"FillSwatch 1017 10461087"});
}

TEST_F(MainDialogTest, CloseEndsAsOkAfterAPull) {
  dialog.OnInitDialog();
  platform.fields[kResultField] = "typed";
  // Start-up does a pull of its own; without this its reads would be counted with those of the
  // close button.
  platform.log.clear();
  dialog.OnCommand(kCloseButton);
  EXPECT_EQ(platform.ended, platform::DialogEnd::kOk);
  EXPECT_EQ(IdsOf(platform.Calls("GetText")), kBoundOrder);
  EXPECT_EQ(platform.log.back(), "EndDialog ok");
  EXPECT_EQ(dialog.resultText, "typed");
}

TEST_F(MainDialogTest, CloseStaysOpenWhenAFieldCannotBeReadBack) {
  dialog.OnInitDialog();
  // One unreadable number is enough: the pull fails, and the dialog must not end.
  platform.fields[kChalkMidEcho] = "x";
  dialog.OnCommand(kCloseButton);
  EXPECT_FALSE(platform.ended.has_value());
}

TEST_F(MainDialogTest, EscEndsAsCancelWithoutAPull) {
  dialog.OnInitDialog();
  platform.fields[kResultField] = "typed";
  platform.log.clear();
  dialog.OnCancel();
  EXPECT_EQ(platform.log, std::vector<std::string>{"EndDialog cancel"});
  // The typed text stays in the control, because only a pull would bring it into the member.
  EXPECT_EQ(dialog.resultText, "");
}

// The last four cases pin the comparison without the low four bits: 0x001F reduces to 0x0010 and
// opens the box, while 0x0020 stays different and does nothing. Each case uses a new dialog
// without OnInitDialog, so the log holds only the call under test.
TEST_F(MainDialogTest, AboutAndHelpShowTheirBoxes) {
  struct Case {
    const char* name;
    void (*act)(MainDialog&);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"About button", [](MainDialog& d) { d.OnCommand(kAboutButton); }, {"ModalBox 100"}},
      {"Help button", [](MainDialog& d) { d.OnCommand(kHelpButton); }, {"ModalBox 129"}},
      {"About entry", [](MainDialog& d) { d.OnSystemCommand(0x0010); }, {"ModalBox 100"}},
      // The platform may set the low four bits of a system command.
      {"About entry, low bits", [](MainDialog& d) { d.OnSystemCommand(0x001F); }, {"ModalBox 100"}},
      {"another system command", [](MainDialog& d) { d.OnSystemCommand(0x0020); }, {}},
      {"the close system command", [](MainDialog& d) { d.OnSystemCommand(0xF060); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    c.act(subject);
    EXPECT_EQ(fake.log, c.expected);
    EXPECT_FALSE(fake.ended.has_value());
  }
}

TEST_F(MainDialogTest, BusyStateSetsThePointerShape) {
  dialog.EnterBusy();
  EXPECT_TRUE(dialog.State().busy);
  EXPECT_EQ(platform.cursor, platform::CursorShape::kWait);
  dialog.LeaveBusy();
  EXPECT_FALSE(dialog.State().busy);
  EXPECT_EQ(platform.cursor, platform::CursorShape::kArrow);
}

}  // namespace
}  // namespace tessivar::ui
