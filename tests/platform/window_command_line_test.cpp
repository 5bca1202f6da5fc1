// The desktop program's command line: which file it opens, and what it refuses.
#include <gtest/gtest.h>

#include "platform/qt/window_command_line.h"

namespace tessivar::platform::qt {
namespace {

TEST(WindowCommandLine, TakesOneFileBesideTheLanguage) {
  struct Case {
    QStringList arguments;
    std::optional<QString> file;
    bool error;
  };
  const Case cases[] = {
      {{"tessivar"}, std::nullopt, false},
      {{"tessivar", "run.tvr"}, "run.tvr", false},
      {{"tessivar", "--lang", "en", "/lab/day 1/rice.bmp"}, "/lab/day 1/rice.bmp", false},
      {{"tessivar", "run.tvr", "--lang=zh"}, "run.tvr", false},
      // A name that starts like an option is a file after "--".
      {{"tessivar", "--", "-odd.bmp"}, "-odd.bmp", false},
      {{"tessivar", "--", "--lang"}, "--lang", false},
      {{"tessivar", "a.tvr", "b.tvr"}, std::nullopt, true},
      {{"tessivar", "--open", "a.tvr"}, std::nullopt, true},
      {{"tessivar", "-x"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const WindowCommandLine line = ParseWindowCommandLine(c.arguments);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
