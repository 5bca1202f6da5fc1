// The progress line appears only on a terminal and only for more than one input.
#include "app/measure/progress_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace tessivar::measure {
namespace {

// Everything written so far to the other end of `fd`, without blocking.
std::string Drain(int fd) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(ProgressDisplay, ShowsOnATerminalForSeveralInputs) {
  int controller = -1, terminal = -1;
  if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
    GTEST_SKIP() << "no pseudo-terminal available";
  }
  std::FILE* stream = fdopen(terminal, "w");
  ASSERT_NE(stream, nullptr);
  {
    ProgressDisplay single(stream, 1);
    EXPECT_FALSE(single.Enabled());
    single.Update(1, 1, QStringLiteral("only.bmp"));
  }
  {
    ProgressDisplay several(stream, 2);
    EXPECT_TRUE(several.Enabled());
    several.Update(1, 2, QStringLiteral("样品.bmp"));
  }
  std::fflush(stream);
  usleep(20000);
  fcntl(controller, F_SETFL, O_NONBLOCK);
  const std::string shown = Drain(controller);
  EXPECT_EQ(shown.find("only.bmp"), std::string::npos) << shown;
  EXPECT_NE(shown.find("[1/2] 样品.bmp"), std::string::npos) << shown;
  std::fclose(stream);
  close(controller);
}

// A name's escape sequences would retitle or clear the terminal the line is drawn on.
TEST(ProgressDisplay, ControlCharactersInNamesAreShownEscaped) {
  int controller = -1, terminal = -1;
  if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
    GTEST_SKIP() << "no pseudo-terminal available";
  }
  std::FILE* stream = fdopen(terminal, "w");
  ASSERT_NE(stream, nullptr);
  {
    ProgressDisplay several(stream, 2);
    several.Update(1, 2, QStringLiteral("a\x1b]0;owned\x07\x1b[2J.bmp"));
  }
  std::fflush(stream);
  usleep(20000);
  fcntl(controller, F_SETFL, O_NONBLOCK);
  const std::string shown = Drain(controller);
  EXPECT_NE(shown.find("[1/2] a\\x1b]0;owned\\x07\\x1b[2J.bmp"), std::string::npos) << shown;
  // Only the display's own "erase line" sequences remain.
  EXPECT_EQ(shown.find('\x07'), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\x1b]"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\x1b[2J"), std::string::npos) << shown;
  std::fclose(stream);
  close(controller);
}

TEST(ProgressDisplay, SilentWhenNotATerminal) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* stream = fdopen(ends[1], "w");
  ASSERT_NE(stream, nullptr);
  {
    ProgressDisplay several(stream, 5);
    EXPECT_FALSE(several.Enabled());
    several.Update(3, 5, QStringLiteral("c.bmp"));
  }
  std::fclose(stream);
  EXPECT_EQ(Drain(ends[0]), "");
  close(ends[0]);
}

}  // namespace
}  // namespace tessivar::measure
