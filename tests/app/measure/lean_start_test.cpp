// The batch tool's lean start: Qt's GUI application (its platform plugin and fonts) is
// made only where an annotation or a report asks for it, and what the tool reports does
// not depend on which application it made.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/measure/application_kind.h"
#include "tests/app/measure/picture_files.h"
#include "tests/app/measure/tool_process.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;

TEST(LeanStart, OnlyAnAnnotationOrAReportAsksForTheGuiApplication) {
  const struct {
    std::vector<std::string> arguments;
    bool gui;
  } cases[] = {
      {{"tessivar-measure", "a.bmp"}, false},
      {{"tessivar-measure", "--grains", "g.csv", "--format", "text", "a.bmp"}, false},
      {{"tessivar-measure", "--help"}, false},
      {{"tessivar-measure", "--annotate", "out", "a.bmp"}, true},
      {{"tessivar-measure", "--annotate=out", "a.bmp"}, true},
      {{"tessivar-measure", "--report", "out", "a.bmp"}, true},
      {{"tessivar-measure", "--report-summary=run.pdf", "a.bmp"}, true},
      // A value that looks like the option: a GUI application more than needed, never
      // one less.
      {{"tessivar-measure", "--grains", "--report", "a.bmp"}, true},
      // The program's own name is no option.
      {{"--report", "a.bmp"}, false},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(NeedsGuiApplication(c.arguments), c.gui);
  }
}

class LeanStartTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    picture_ = dir_.filePath(QStringLiteral("rice.bmp")).toStdString();
    ASSERT_TRUE(testing::WriteBmp(
        tessivar::testing::MakeSyntheticRice({.width = 120, .height = 90, .seed = 8}),
        QString::fromStdString(picture_)));
  }

  // The tool with `arguments`, its dynamic loader naming every library it loads on
  // standard error; true when it loaded the offscreen platform plugin, which only Qt's
  // GUI application loads. (Other tests running beside it load the plugin too, so only
  // the tool's own loader can tell.)
  static bool LoadsThePlatformPlugin(const std::vector<std::string>& arguments) {
    testing::ToolProcess tool(arguments, {}, [] { return ::setenv("LD_DEBUG", "files", 1) == 0; });
    EXPECT_EQ(tool.Wait(60s), 0) << tool.Err();
    EXPECT_NE(tool.Err().find("libQt6Core.so"), std::string::npos) << "no loader's trace";
    return tool.Err().find("platforms/libqoffscreen.so") != std::string::npos;
  }

  std::string Folder(const char* name) { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
  std::string picture_;
};

TEST_F(LeanStartTool, TheGuiApplicationIsMadeForAnnotationsAndReportsAlone) {
  const struct {
    std::vector<std::string> arguments;
    bool gui;
  } cases[] = {
      {{picture_}, false},
      {{"--version"}, false},
      {{"--help"}, false},
      {{"--format", "text", "--grains", Folder("grains.csv"), picture_}, false},
      {{"--annotate", Folder("annotated"), picture_}, true},
      {{"--report", Folder("reports"), picture_}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(LoadsThePlatformPlugin(c.arguments), c.gui);
  }
}

TEST_F(LeanStartTool, TheResolutionReadsTheSameInEitherApplication) {
  // Qt gives a picture that records no resolution a new image's, which the tool takes
  // for none: 96 dpi in both applications, so 96 dpi reads as none and 100 dpi as 100.
  std::vector<std::string> pictures;
  for (const int dpm : {0, 3780, 3937}) {
    QImage image = testing::ToImage(
        tessivar::testing::MakeSyntheticRice({.width = 60, .height = 50, .seed = 9}));
    if (dpm > 0) {
      image.setDotsPerMeterX(dpm);
      image.setDotsPerMeterY(dpm);
    }
    pictures.push_back(dir_.filePath(QStringLiteral("dpm-%1.png").arg(dpm)).toStdString());
    ASSERT_TRUE(image.save(QString::fromStdString(pictures.back()), "PNG"));
  }
  std::vector<std::string> plain = {"--format", "csv"};
  plain.insert(plain.end(), pictures.begin(), pictures.end());
  std::vector<std::string> annotated = plain;
  annotated.insert(annotated.begin(), {"--annotate", Folder("annotated")});
  testing::ToolProcess core(plain);
  ASSERT_EQ(core.Wait(60s), 0) << core.Err();
  testing::ToolProcess gui(annotated);
  ASSERT_EQ(gui.Wait(60s), 0) << gui.Err();
  EXPECT_EQ(core.Out(), gui.Out());
  const auto rows = testing::Rows(core.Out());
  ASSERT_EQ(rows.size(), 4u);
  const auto dpiColumn =
      static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), "dpi") - rows[0].begin());
  ASSERT_LT(dpiColumn, rows[0].size());
  EXPECT_EQ(rows[1][dpiColumn], "");
  EXPECT_EQ(rows[2][dpiColumn], "");
  EXPECT_EQ(rows[3][dpiColumn], "100.000");
}

}  // namespace
}  // namespace tessivar::measure
