// Open file and Save against the scripted fake: refused and cancelled opens, restored
// analyses, a picture that has moved or is stored by a relative path, the bytes Save
// writes, and its overwrite question and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/result_line.h"
#include "file/analysis_file.h"
#include "file/extension_rules.h"
#include "tests/support/little_endian.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

using tessivar::testing::LittleEndian;

// What the user can see or the next command depends on.
struct Observed {
  core::BackgroundSetting background;
  core::ChalkSetting chalk;
  core::PickMode pickMode;
  bool grainShown, chalkShown;
  // Only the number of marks is compared; a change in what is drawn shows in `pixels`.
  std::size_t grainMarks, chalkMarks;
  std::string resultText, imagePath, analysisPath;
  std::uint32_t backgroundWord, chalkWord;
  ComponentEcho backgroundEcho, chalkEcho;
  // A copy, so that a snapshot keeps its pixels when the canvas is drawn on later.
  std::vector<core::ColorWord> pixels;
  // This map and the two below come from the fake. Its field texts and the status text are left
  // out, because a refused open does change the status.
  std::map<ControlId, bool> enabled;
  std::map<int, int> timers;
  std::map<ControlId, core::ColorWord> swatches;
  // Compares member by member, so a field added here takes part at once, provided that its type
  // has an operator== and Observe fills it.
  bool operator==(const Observed&) const = default;
};

// The values are matched to the members by position alone. Two neighbours of one type, such as the
// grain and chalk counts, could be swapped without an error from the compiler, so keep the order
// of the struct.
Observed Observe(MainDialog& d, const FakePlatform& p) {
  const core::AnalysisState& s = d.State();
  const auto pixels = d.Canvas().Pixels();
  return {s.background,
          s.chalk,
          s.pickMode,
          s.grainOutlineShown,
          s.chalkOutlineShown,
          s.grainMarks.Size(),
          s.chalkMarks.Size(),
          d.resultText,
          d.imagePath,
          d.analysisPath,
          d.backgroundWordEcho,
          d.chalkWordEcho,
          d.backgroundEcho,
          d.chalkEcho,
          std::vector<core::ColorWord>(pixels.begin(), pixels.end()),
          p.enabled,
          p.timers,
          p.swatches};
}

// Gives each test a picture that exists only in the fake's map: no rice.bmp is written to the
// scratch folder. Analysis files, in contrast, are real files on disk.
class FileCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    picturePath = scratch.Path("rice.bmp");
    platform.pictures[picturePath] = TwoGrains();
  }
  // Writes an analysis file for the test to open.
  std::string StoreRecord(const std::string& name, const file::AnalysisRecord& record) {
    const std::string path = scratch.Path(name);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns a string.
    EXPECT_EQ(file::WriteAnalysisFile(path, record), file::WriteOutcome::kWritten);
    return path;
  }
  std::string picturePath;
};

TEST_F(FileCommandTest, ACancelledOrRefusedOpenChangesNothingButTheStatus) {
  const std::string valid = StoreRecord("valid.tvr", {1, 2, picturePath, "line"});
  struct Case {
    const char* name;
    std::optional<platform::FileChoice> answer;
    std::vector<std::string> messages;
  };
  // The two refusals differ in their caption too. No valid.tvr.bmp exists, yet that choice is
  // answered with the extension message, so the extension is judged before the file is looked for.
  const std::string wrong = "Message " + std::string(texts::kMsgWrongExtension) + " | <none>";
  const std::string cannot = "Message " + std::string(texts::kMsgCannotOpenFile) + " | Tessivar";
  const Case cases[] = {
      {"cancelled", std::nullopt, {}},
      {"upper-case extension", platform::FileChoice{scratch.Path("valid.TVR"), "TVR"}, {wrong}},
      {"picture extension", platform::FileChoice{valid + ".bmp", "bmp"}, {wrong}},
      {"missing file", platform::FileChoice{scratch.Path("missing.tvr"), "tvr"}, {cannot}},
      {"no extension, missing", platform::FileChoice{scratch.Path("missing"), ""}, {cannot}},
      {"a folder", platform::FileChoice{scratch.Path("folder.tvr"), "tvr"}, {cannot}},
  };
  // Its name passes the extension rule, so this case gets as far as reading and fails there.
  std::filesystem::create_directory(scratch.Path("folder.tvr"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round starts from a freshly opened picture, so a change made by one case cannot hide
    // in the `before` of the next.
    OpenPicture(picturePath);
    // A text that no command sets, so the check below shows that the status was really written.
    dialog.statusText = "before";
    const Observed before = Observe(dialog, platform);
    platform.log.clear();
    platform.fileAnswers.push_back(c.answer);
    dialog.OnCommand(kOpenFileButton);
    EXPECT_EQ(Observe(dialog, platform), before);
    // Also holds for the cancelled dialog: the status names the command, not its success.
    EXPECT_EQ(dialog.statusText, texts::kStatusOpenFile);
    EXPECT_EQ(platform.fields[kStatusLine], texts::kStatusOpenFile);
    EXPECT_EQ(platform.Calls("Message"), c.messages);
  }
}

TEST_F(FileCommandTest, AnOpenedFileRestoresColoursOutlinesAndTheStoredResultLine) {
  // Three different components in each colour, so that a mixed-up order shows in the echoes below:
  // 20, 22, 24 must give 24 as Hi and 20 as Lo.
  const core::ColorWord background = core::MakeColorWord(20, 22, 24);
  const core::ColorWord chalk = core::MakeColorWord(200, 210, 220);
  // A line no count of this picture gives: the stored one is shown, not a new one.
  const std::string stored = core::ResultLine({12345, 678});
  struct Case {
    const char* name;
    const char* chosen;
  };
  for (const Case c : {Case{"with extension", "run.tvr"}, Case{"without extension", "run"}}) {
    SCOPED_TRACE(c.name);
    // A new fake and a new dialog for each name, so the second round cannot pass on what the first
    // one restored.
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    const std::string path = StoreRecord("run.tvr", {background, chalk, picturePath, stored});
    // Only "run.tvr" has a dot at index 3; for "run" that index is the terminating null, which
    // gives an empty extension. Both choices must open the same run.tvr on disk.
    fake.fileAnswers.push_back(
        platform::FileChoice{scratch.Path(c.chosen), c.chosen[3] == '.' ? "tvr" : ""});
    subject.OnCommand(kOpenFileButton);

    const core::AnalysisState& state = subject.State();
    EXPECT_EQ(state.background, core::SplitBackground(background));
    EXPECT_EQ(state.chalk, core::SplitChalk(chalk));
    EXPECT_TRUE(state.grainOutlineShown);
    EXPECT_TRUE(state.chalkOutlineShown);
    // Opening draws the outlines into the canvas, so the plain picture would not match; the
    // expected one is drawn from the stored colours.
    const core::PictureCanvas expected =
        Outlined(TwoGrains(), core::SplitBackground(background), core::SplitChalk(chalk));
    // With both ends given, std::equal also fails when the numbers of pixels differ.
    EXPECT_TRUE(std::equal(subject.Canvas().Pixels().begin(), subject.Canvas().Pixels().end(),
                           expected.Pixels().begin(), expected.Pixels().end()));
    EXPECT_EQ(fake.fields[kResultField], stored);
    EXPECT_EQ(fake.fields[kBackgroundWordEcho], std::to_string(background));
    EXPECT_EQ(fake.fields[kChalkWordEcho], std::to_string(chalk));
    EXPECT_EQ(fake.fields[kBackgroundHiEcho], "24");
    EXPECT_EQ(fake.fields[kBackgroundLoEcho], "20");
    EXPECT_EQ(fake.fields[kChalkHiEcho], "220");
    EXPECT_EQ(fake.fields[kChalkMidEcho], "210");
    EXPECT_EQ(fake.swatches[kBackgroundSwatch], background);
    EXPECT_EQ(fake.swatches[kChalkSwatch], chalk);
    EXPECT_EQ(subject.imagePath, picturePath);
    EXPECT_EQ(subject.analysisPath, path);
    EXPECT_EQ(fake.enabled[kStartStatisticsButton], true);
    // Comparing the whole map also shows that no other timer is left running.
    EXPECT_EQ(fake.timers, (std::map<int, int>{{101, 200}}));
    // `cursor` starts without a value, so this needs the shape to have been set, and the arrow to
    // be the last one.
    EXPECT_EQ(fake.cursor, platform::CursorShape::kArrow);
    EXPECT_TRUE(fake.Calls("Message").empty());
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_EQ(fake.requests[0].filter, texts::kFilterAnalysis);
    EXPECT_EQ(fake.requests[0].kind, platform::FileDialogKind::kOpen);
  }
}

TEST_F(FileCommandTest, AFileWhosePictureMovedShowsTheStoredLineOverTheOldPicture) {
  const std::string moved = scratch.Path("moved away.bmp");
  const std::string stored = core::ResultLine({500, 0});
  // Without an earlier picture the canvas must stay empty; with one, its pixels must come back
  // without outlines.
  for (const bool pictureBefore : {false, true}) {
    SCOPED_TRACE(pictureBefore ? "after a picture" : "at start");
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    fake.pictures[picturePath] = TwoGrains();
    if (pictureBefore) {
      OpenPictureIn(fake, subject, picturePath);
    }
    const Observed before = Observe(subject, fake);
    const std::string path = StoreRecord("moved.tvr", {0x00101010u, 0x00E0E0E0u, moved, stored});
    // Drops the calls made by start-up and by opening the first picture, so the checks on the log
    // below see this command alone.
    fake.log.clear();
    fake.fileAnswers.push_back(platform::FileChoice{path, "tvr"});
    subject.OnCommand(kOpenFileButton);

    EXPECT_EQ(fake.Calls("Message"),
              std::vector<std::string>{"Message " + std::string(texts::kMsgCannotLoadPicture) +
                                       moved + " | <none>"});
    const Observed after = Observe(subject, fake);
    // The words and the line come from the file, everything else is reset or kept.
    EXPECT_EQ(after.background, (core::BackgroundSetting{0x00101010u, 0, 0, 0}));
    // The words are taken over without being split into thresholds: the bytes of 0x00101010 are 16
    // each, yet the background thresholds are 0, and those of 0x00E0E0E0 are 224, yet the chalk
    // ones are 255.
    EXPECT_EQ(after.chalk, (core::ChalkSetting{0x00E0E0E0u, 255, 255, 255}));
    EXPECT_EQ(after.backgroundWord, 0x00101010u);
    EXPECT_EQ(after.chalkWord, 0x00E0E0E0u);
    EXPECT_EQ(after.backgroundEcho, (ComponentEcho{0, 0, 0}));
    EXPECT_EQ(after.chalkEcho, (ComponentEcho{255, 255, 255}));
    EXPECT_EQ(fake.fields[kResultField], stored);
    // The path from the file is kept although its picture did not load, so it no longer names the
    // picture on the canvas.
    EXPECT_EQ(after.imagePath, moved);
    EXPECT_EQ(after.analysisPath, path);
    EXPECT_FALSE(after.grainShown || after.chalkShown);
    // Sizes are unsigned, so the sum is 0 only when both lists are empty.
    EXPECT_EQ(after.grainMarks + after.chalkMarks, 0u);
    // The old picture stays, as it was loaded: its outlines, no longer recorded by any
    // list, would be counted as if they were the picture.
    const core::PictureCanvas old = pictureBefore ? TwoGrains() : core::PictureCanvas();
    EXPECT_EQ(after.pixels, std::vector<core::ColorWord>(old.Pixels().begin(), old.Pixels().end()));
    EXPECT_EQ(after.pixels.size(), before.pixels.size());
    // The failed load neither enables nor disables a control: at start the buttons stay as they
    // were, and after a picture they stay usable.
    EXPECT_EQ(after.enabled, before.enabled);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_TRUE(fake.Calls("Cursor").empty());
    // No canvas is handed to the window again, so the one shown before stays in place.
    EXPECT_TRUE(fake.Calls("ShowCanvas").empty());
  }
}

// A relative stored path means the picture beside the analysis file, not one in the
// folder the program runs in; an absolute one is taken as stored. The file itself is
// only read.
TEST_F(FileCommandTest, ARelativeStoredPictureIsTakenFromTheAnalysisFilesFolder) {
  // Only the folder of the analysis file has to exist; the pictures are found in the fake's map,
  // not on disk.
  std::filesystem::create_directories(scratch.Path("day1"));
  struct Case {
    const char* name;
    std::string stored;
    std::string picture;  // the path the picture is loaded from
    bool loads;
  };
  const Case cases[] = {
      {"beside the file", "a.bmp", scratch.Path("day1/a.bmp"), true},
      {"in a sub-folder", "./scans/a.bmp", scratch.Path("day1/scans/a.bmp"), true},
      {"in a sister folder", "../scans/a.bmp", scratch.Path("scans/a.bmp"), true},
      {"absolute", picturePath, picturePath, true},
      {"missing beside the file", "gone.bmp", scratch.Path("day1/gone.bmp"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    // The fake matches paths letter by letter, so "../scans/a.bmp" stored in day1 loads only if
    // the dialog has reduced it to "scans/a.bmp" in the scratch folder; with the ".." still in it
    // the lookup would fail.
    if (c.loads) fake.pictures[c.picture] = TwoGrains();
    const std::string path = StoreRecord("day1/a.tvr", {0, 0x00FFFFFFu, c.stored, "line"});
    // Kept for the comparison at the end of the round, which shows that opening did not write the
    // resolved path back.
    const std::string bytes = ReadBytes(path);
    fake.fileAnswers.push_back(platform::FileChoice{path, "tvr"});
    subject.OnCommand(kOpenFileButton);

    // Exactly one attempt: after a failure the stored path is not tried as it stands.
    EXPECT_EQ(fake.Calls("LoadPicture"), std::vector<std::string>{"LoadPicture " + c.picture});
    EXPECT_EQ(subject.imagePath, c.picture);
    EXPECT_EQ(subject.analysisPath, path);
    const std::vector<std::string> messages =
        c.loads ? std::vector<std::string>{}
                : std::vector<std::string>{"Message " + std::string(texts::kMsgCannotLoadPicture) +
                                           c.picture + " | <none>"};
    EXPECT_EQ(fake.Calls("Message"), messages);
    EXPECT_EQ(subject.State().grainOutlineShown, c.loads);
    // The dialog is new, so after a failed load its canvas is still empty and 0 wide.
    EXPECT_EQ(subject.Canvas().Width(), c.loads ? TwoGrains().Width() : 0);
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

TEST_F(FileCommandTest, SaveWritesTheWordsThePictureAndTheResultLineByteForByte) {
  OpenPicture(picturePath);
  // Set directly, so the expected bytes do not depend on a count.
  dialog.resultText = core::ResultLine({500, 0});
  Save(scratch.Path("out.bmp"));

  const std::string target = scratch.Path("out.tvr");
  EXPECT_EQ(dialog.analysisPath, target);
  // Background black, chalk white: opening a picture changes only the thresholds.
  std::string expected = LittleEndian(0) + LittleEndian(0x00FFFFFF);
  // Each text follows its length in bytes, as four little-endian bytes, with no terminator.
  expected += LittleEndian(static_cast<std::uint32_t>(picturePath.size())) + picturePath;
  // "米粒共： 500 单位,垩白共： 0 单位,垩白度为： 0.000%！" in GBK.
  const std::string line =
      "\xC3\xD7\xC1\xA3\xB9\xB2\xA3\xBA 500 \xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB9\xB2\xA3\xBA 0 "
      "\xB5\xA5\xCE\xBB,\xDB\xD1\xB0\xD7\xB6\xC8\xCE\xAA\xA3\xBA 0.000%\xA3\xA1";
  expected += LittleEndian(static_cast<std::uint32_t>(line.size())) + line;
  EXPECT_EQ(ReadBytes(target), expected);
  // The chosen name ended in .bmp; the extension was replaced, and nothing was written under the
  // typed name.
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("out.bmp")));
  EXPECT_TRUE(platform.Calls("Message").empty());
  // Still the text of the command before: a Save that succeeds leaves the status line alone.
  EXPECT_EQ(dialog.statusText, texts::kStatusOpenPicture);

  // The first request is the one from OpenPicture, so the one from Save has index 1.
  ASSERT_EQ(platform.requests.size(), 2u);
  const platform::FileDialogRequest& request = platform.requests[1];
  EXPECT_EQ(request.kind, platform::FileDialogKind::kSaveAs);
  // The analysis file beside the picture, not the picture's own name.
  EXPECT_EQ(request.initialName, scratch.Path("rice.tvr"));
  EXPECT_EQ(request.filter, texts::kFilterAnalysis);
  using enum platform::FileDialogFlags;
  EXPECT_EQ(request.flags, kPathMustExist | kHideReadOnly);
}

TEST_F(FileCommandTest, SaveProposesTheAnalysisFileOfThePictureOrTheFileOpened) {
  const struct {
    const char* name;
    std::string picture;
    std::string proposed;
  } cases[] = {
      {"a BMP", scratch.Path("scan.bmp"), scratch.Path("scan.tvr")},
      {"a name without extension", scratch.Path("scan"), scratch.Path("scan.tvr")},
      {"a dot in the folder only", scratch.Path("a.b/scan"), scratch.Path("a.b/scan.tvr")},
  };
  // The last case has its only dot in the folder name. Cutting at the last dot of the whole path
  // would turn "a.b/scan" into "a.tvr", outside the folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.pictures[c.picture] = TwoGrains();
    OpenPicture(c.picture);
    platform.requests.clear();
    // No answer is queued, so the dialog counts as cancelled and nothing is written; only the
    // proposed name matters here.
    dialog.OnCommand(kSaveButton);
    ASSERT_EQ(platform.requests.size(), 1u);
    EXPECT_EQ(platform.requests[0].initialName, c.proposed);
  }
  // After Open file, the file opened.
  Save(scratch.Path("kept.tvr"));
  // The last picture was a.b/scan, which would propose scan.tvr, so kept.tvr can only come from
  // the analysis file.
  OpenFile(scratch.Path("kept.tvr"));
  platform.requests.clear();
  dialog.OnCommand(kSaveButton);
  EXPECT_EQ(platform.requests.at(0).initialName, scratch.Path("kept.tvr"));
}

TEST_F(FileCommandTest, SavingRightAfterOpenPictureThenOpeningGivesThresholds255) {
  OpenPicture(picturePath);
  Save(scratch.Path("after-open"));
  OpenFile(scratch.Path("after-open.tvr"));
  // Opening the picture left the chalk word white, and Save stored it. Reading it back splits
  // 0x00FFFFFF into 255 for each component.
  EXPECT_EQ(dialog.State().chalk, (core::ChalkSetting{0x00FFFFFFu, 255, 255, 255}));
  EXPECT_EQ(dialog.chalkEcho, (ComponentEcho{255, 255, 255}));
  EXPECT_EQ(platform.fields[kChalkHiEcho], "255");
}

TEST_F(FileCommandTest, SaveAsksBeforeReplacingTheFileItReallyWrites) {
  struct Case {
    const char* name;
    const char* chosen;
    bool targetExists;
    bool answer;
    bool asked;
    bool written;
  };
  const Case cases[] = {
      {"new file", "a.tvr", false, false, false, true},
      {"typed name exists, target does not", "a.bmp", false, false, false, true},
      {"target exists, replace", "a.bmp", true, true, true, true},
      {"target exists, keep", "a", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, since an a.tvr left by an earlier one would bring up the question
    // where none is expected.
    ScratchFolder folder;
    FakePlatform fake;
    MainDialog subject(fake);
    subject.OnInitDialog();
    const std::string target = folder.Path("a.tvr");
    // The typed name always exists in the second case; it must not be asked about.
    { std::ofstream(folder.Path("a.bmp")) << "picture"; }
    // The temporary stream is closed at the end of the statement, so "old" is on disk before Save
    // runs.
    if (c.targetExists) std::ofstream(target) << "old";
    // Queued in every case, and simply left over where no question is asked.
    fake.yesNoAnswers.push_back(c.answer);
    fake.fileAnswers.push_back(
        platform::FileChoice{folder.Path(c.chosen), file::FileExtension(c.chosen)});
    subject.resultText = "line";
    subject.OnCommand(kSaveButton);
    // The question has to name a.tvr, the file to be replaced, and not the name that was typed.
    const std::vector<std::string> expectedAsk =
        c.asked ? std::vector<std::string>{"Ask " + target + std::string(texts::kAskReplaceFile)}
                : std::vector<std::string>{};
    EXPECT_EQ(fake.Calls("Ask"), expectedAsk);
    // Both words of a fresh dialog are 0, the picture path is empty, and the line is the
    // 4 bytes set before Save; lengths little-endian.
    const std::string record("\0\0\0\0\0\0\0\0\0\0\0\0\4\0\0\0line", 20);
    // The record is built with an explicit length of 20, because a plain literal would end at its
    // first zero byte: two words, two lengths and "line" at 4 bytes each.
    EXPECT_EQ(ReadBytes(target), c.written ? record : "old");
    // After a No the dialog does not take over the path, so it stays empty as in a new dialog.
    EXPECT_EQ(subject.analysisPath, c.written ? target : "");
    EXPECT_EQ(ReadBytes(folder.Path("a.bmp")), "picture");
  }
}

TEST_F(FileCommandTest, ASaveThatFailsSaysSoNamingTheFile) {
  struct Case {
    const char* name;
    std::string chosen;
    std::string picture;
  };
  const Case cases[] = {
      {"folder missing", scratch.Path("no such folder/out"), ""},
      // The format holds at most 511 bytes of path.
      {"path too long", scratch.Path("out"), std::string(600, 'p')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.log.clear();
    // Set directly to reach the limit: 600 bytes are more than the 511 the format holds.
    dialog.imagePath = c.picture;
    Save(c.chosen);
    // Neither chosen name has an extension, so the target is the name with .tvr added.
    const std::string target = c.chosen + ".tvr";
    EXPECT_EQ(platform.Calls("Message"),
              std::vector<std::string>{"Message " + std::string(texts::kMsgCannotSaveFile) +
                                       target + " | <none>"});
    // In the second case the folder does take files, so this shows that a refused record leaves no
    // empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

}  // namespace
}  // namespace tessivar::ui::testing
