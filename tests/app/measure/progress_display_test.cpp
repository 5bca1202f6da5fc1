// The progress line appears only on a terminal and only for more than one input.
#include "app/measure/progress_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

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

// A pseudo-terminal: the display writes to its terminal end, the test reads the other.
class ProgressOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    int terminal = -1;
    if (openpty(&controller_, &terminal, nullptr, nullptr, nullptr) != 0) {
      GTEST_SKIP() << "no pseudo-terminal available";
    }
    stream = fdopen(terminal, "w");
    ASSERT_NE(stream, nullptr);
  }
  void TearDown() override {
    if (stream != nullptr) std::fclose(stream);
    if (controller_ >= 0) close(controller_);
  }
  // What reached the terminal so far: everything before a mark written after it, read
  // until the mark has come through (the terminal keeps the order of what is written).
  std::string Shown() {
    static constexpr std::string_view kMark = "<end of the test's output>";
    std::fputs(kMark.data(), stream);
    std::fflush(stream);
    std::string text;
    while (!text.ends_with(kMark)) {
      pollfd ready{controller_, POLLIN, 0};
      if (poll(&ready, 1, 30000) <= 0) {
        ADD_FAILURE() << "the terminal gave nothing more after: " << text;
        return text;
      }
      char buffer[256];
      const ssize_t n = read(controller_, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text.substr(0, text.size() - std::min(text.size(), kMark.size()));
  }

  std::FILE* stream = nullptr;

 private:
  int controller_ = -1;
};

TEST_F(ProgressOnTerminal, ShowsForSeveralInputs) {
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
  const std::string shown = Shown();
  EXPECT_EQ(shown.find("only.bmp"), std::string::npos) << shown;
  EXPECT_NE(shown.find("[1/2] 样品.bmp"), std::string::npos) << shown;
}

// A name's escape sequences would retitle or clear the terminal the line is drawn on.
TEST_F(ProgressOnTerminal, ControlCharactersInNamesAreShownEscaped) {
  {
    ProgressDisplay several(stream, 2);
    several.Update(1, 2, QStringLiteral("a\x1b]0;owned\x07\x1b[2J.bmp"));
  }
  const std::string shown = Shown();
  EXPECT_NE(shown.find("[1/2] a\\x1b]0;owned\\x07\\x1b[2J.bmp"), std::string::npos) << shown;
  // Only the display's own "erase line" sequences remain.
  EXPECT_EQ(shown.find('\x07'), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\x1b]"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\x1b[2J"), std::string::npos) << shown;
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
