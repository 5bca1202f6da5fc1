// A file named on the command line against the scripted fake: each one must leave the
// window exactly as the same file chosen in Open file's or Open picture's dialog does,
// refusals and messages included, and no file dialog is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/result_line.h"
#include "file/analysis_file.h"
#include "file/extension_rules.h"
#include "tests/ui/workflow_fixture.h"
#include "ui/control_ids.h"
#include "ui/texts.h"

namespace tessivar::ui::testing {
namespace {

// The working folder for one test, put back afterwards.
class WorkingFolder {
 public:
  // The initializer list reads the current folder before the body changes it; read later, it would
  // already be the new one.
  explicit WorkingFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // The working folder belongs to the whole process, so it is put back even when a failed
  // assertion leaves the test early.
  ~WorkingFolder() { std::filesystem::current_path(before_); }
  // A copy would put the folder back a second time, at the end of its own life.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  // An absolute path, so the way back does not depend on where the process stands by then.
  std::filesystem::path before_;
};

// What a user can see and what the next command starts from.
struct Outcome {
  std::vector<std::string> log;  // every call to the window but the file dialog
  core::BackgroundSetting background;
  core::ChalkSetting chalk;
  std::size_t grainMarks = 0, chalkMarks = 0;
  std::string resultText, imagePath, analysisPath, statusText;
  std::vector<core::ColorWord> pixels;
  // Member by member, so a field added above joins the comparison as soon as OutcomeOf fills it.
  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(MainDialog& dialog, const FakePlatform& platform) {
  Outcome outcome;
  for (const std::string& line : platform.log) {
    // Only one of the two ways to open a file asks for it, so these lines must differ; the others
    // keep their order, which is compared too.
    if (!line.starts_with("FileDialog")) outcome.log.push_back(line);
  }
  outcome.background = dialog.State().background;
  outcome.chalk = dialog.State().chalk;
  // Only the number of marks is compared, not where they lie.
  outcome.grainMarks = dialog.State().grainMarks.Size();
  outcome.chalkMarks = dialog.State().chalkMarks.Size();
  outcome.resultText = dialog.resultText;
  outcome.imagePath = dialog.imagePath;
  outcome.analysisPath = dialog.analysisPath;
  outcome.statusText = dialog.statusText;
  const auto pixels = dialog.Canvas().Pixels();
  outcome.pixels.assign(pixels.begin(), pixels.end());
  return outcome;
}

class GivenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No bitmap is written to disk: Prepare makes this path known to the fake platform.
    picturePath = scratch.Path("rice.bmp");
    other = scratch.Path("other.bmp");
    std::filesystem::create_directories(scratch.Path("day1"));
    const std::string line = core::ResultLine({40507, 7099});
    const core::ColorWord background = core::MakeColorWord(20, 22, 24);
    const core::ColorWord chalk = core::MakeColorWord(200, 210, 220);
    // The picture is named relative to day1/, so "../rice.bmp" leads to picturePath, which the
    // test expects as the full path loaded.
    Store("day1/run.tvr", {background, chalk, "../rice.bmp", line});
    // A sound record, so a refusal can only come from the name. Where the file system ignores case
    // this replaces run.tvr, and the cases for that file still hold, as both records lead to the
    // same picture.
    Store("day1/RUN.TVR", {background, chalk, picturePath, line});
    // Prepare never registers gone.bmp, so the analysis file itself is readable and only its
    // picture fails to load.
    Store("day1/moved.tvr", {background, chalk, scratch.Path("gone.bmp"), line});
  }
  void Store(const std::string& name, const file::AnalysisRecord& record) {
    // A failed assertion returns from Store alone and SetUp goes on, but GoogleTest then skips the
    // test body.
    ASSERT_EQ(file::WriteAnalysisFile(scratch.Path(name), record), file::WriteOutcome::kWritten);
  }
  // A fresh window that knows the two pictures, with `other` open when `pictureBefore`.
  void Prepare(FakePlatform& platform, MainDialog& dialog, bool pictureBefore) const {
    platform.pictures[picturePath] = TwoGrains();
    platform.pictures[other] = TwoGrains();
    dialog.OnInitDialog();
    if (pictureBefore) OpenPictureIn(platform, dialog, other);
    // Cleared last, so the log holds only what the file under test causes. The requests are not
    // cleared, which is why one is expected after an earlier picture.
    platform.log.clear();
  }

  ScratchFolder scratch;
  std::string picturePath;
  std::string other;
};

// Each case runs in two fresh windows, one through the command and its dialog, one through
// OpenGivenFile, and their outcomes must match. The messages, the load and the status are also
// checked against fixed values, since two windows wrong in the same way would still match.
TEST_F(GivenFileTest, OpensAsTheSameFileChosenInTheDialogOfItsCommand) {
  const std::string cannotLoad = "Message " + std::string(texts::kMsgCannotLoadPicture) +
                                 scratch.Path("gone.bmp") + " | <none>";
  const std::string cannotOpen =
      "Message " + std::string(texts::kMsgCannotOpenFile) + " | Tessivar";
  const std::string wrongExtension =
      "Message " + std::string(texts::kMsgWrongExtension) + " | <none>";
  struct Case {
    const char* name;
    std::string given;   // as typed, from the working folder day1/
    std::string chosen;  // the full path the dialog answers with
    ControlId command;
    std::vector<std::string> messages;
    // Refused loads count as well: the moved and missing pictures name the path that was tried.
    // Empty where the command stops before it asks for a picture.
    std::string loaded;  // the picture loaded, if any
  };
  // The names ending in .tvr, in either case, go with Open file, and the others, even one without
  // an extension, with Open picture. Relative names count from day1/: "./../day1/../rice.bmp"
  // climbs to the scratch folder, enters day1/, climbs again and ends at picturePath. "run" is not
  // completed to run.tvr.
  const Case cases[] = {
      {"analysis file",
       scratch.Path("day1/run.tvr"),
       scratch.Path("day1/run.tvr"),
       kOpenFileButton,
       {},
       picturePath},
      {"analysis file from the working folder",
       "run.tvr",
       scratch.Path("day1/run.tvr"),
       kOpenFileButton,
       {},
       picturePath},
      {"analysis file in upper case",
       "RUN.TVR",
       scratch.Path("day1/RUN.TVR"),
       kOpenFileButton,
       {wrongExtension},
       ""},
      {"missing analysis file",
       "none.tvr",
       scratch.Path("day1/none.tvr"),
       kOpenFileButton,
       {cannotOpen},
       ""},
      {"analysis file whose picture moved",
       "moved.tvr",
       scratch.Path("day1/moved.tvr"),
       kOpenFileButton,
       {cannotLoad},
       scratch.Path("gone.bmp")},
      {"picture", picturePath, picturePath, kOpenPictureButton, {}, picturePath},
      {"picture through the folder above",
       "./../day1/../rice.bmp",
       picturePath,
       kOpenPictureButton,
       {},
       picturePath},
      {"missing picture",
       "gone.bmp",
       scratch.Path("day1/gone.bmp"),
       kOpenPictureButton,
       {"Message " + std::string(texts::kMsgCannotLoadPicture) + scratch.Path("day1/gone.bmp") +
        " | <none>"},
       scratch.Path("day1/gone.bmp")},
      {"file without an extension",
       "run",
       scratch.Path("day1/run"),
       kOpenPictureButton,
       {"Message " + std::string(texts::kMsgCannotLoadPicture) + scratch.Path("day1/run") +
        " | <none>"},
       scratch.Path("day1/run")},
  };
  // Needs the day1/ folder that SetUp creates, and lasts for all the cases, so that the relative
  // names resolve.
  const WorkingFolder working(scratch.Path("day1"));
  for (const Case& c : cases) {
    // The second round starts with another picture open, so it also shows what a refused file
    // leaves of the earlier state.
    for (const bool pictureBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pictureBefore ? ", after a picture" : ", at start"));
      FakePlatform chosenPlatform;
      MainDialog chosen(chosenPlatform);
      Prepare(chosenPlatform, chosen, pictureBefore);
      // Queued after Prepare, which may open a file dialog of its own, so that this answer meets
      // the command below.
      chosenPlatform.fileAnswers.push_back(
          platform::FileChoice{c.chosen, file::FileExtension(c.chosen)});
      chosen.OnCommand(c.command);

      FakePlatform givenPlatform;
      MainDialog given(givenPlatform);
      Prepare(givenPlatform, given, pictureBefore);
      given.OpenGivenFile(c.given);

      // No file dialog beyond the one that opened the picture before.
      EXPECT_EQ(givenPlatform.requests.size(), pictureBefore ? 1u : 0u);
      EXPECT_EQ(givenPlatform.Calls("Message"), c.messages);
      const std::vector<std::string> loaded =
          c.loaded.empty() ? std::vector<std::string>{}
                           : std::vector<std::string>{"LoadPicture " + c.loaded};
      EXPECT_EQ(givenPlatform.Calls("LoadPicture"), loaded);
      // Expected for refused files too: the status follows the command, not its success.
      EXPECT_EQ(given.statusText,
                c.command == kOpenFileButton ? texts::kStatusOpenFile : texts::kStatusOpenPicture);
      EXPECT_EQ(OutcomeOf(given, givenPlatform), OutcomeOf(chosen, chosenPlatform));
    }
  }
}

}  // namespace
}  // namespace tessivar::ui::testing
