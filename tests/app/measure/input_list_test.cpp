// Lists of inputs (--inputs-from): lines or NUL-separated names, cut the same however
// the bytes arrive, names bounded by PATH_MAX, and devices and folders refused unread.
#include "app/measure/input_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/measure/byte_names.h"
#include "app/measure/name_splitter.h"
#include "tests/app/measure/tool_process.h"

namespace tessivar::measure {
namespace {

// Runs one table of byte strings through two routes: Split() feeds them to a NameSplitter in
// pieces of several sizes, and a second test writes them to a file for ReadInputList(). Each case
// expects either names or a fault; with a fault set, its names stay empty and are not compared.
// The last two tests turn to the source of the list instead, first by calling ReadInputList() on
// paths that are no regular file, then by running the tool and checking its exit status and
// messages.
struct ListCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> names;  // when read
  ListFault fault = ListFault::kNone;
};

std::vector<ListCase> ListCases() {
  const std::string longest(kMaxNameBytes, 'n');
  // Short lines that together pass the limit for one name: 455 lines of 9 bytes make exactly 4095,
  // so the loop adds one more and stops at 4104.
  std::string lines;
  while (lines.size() <= kMaxNameBytes) lines += "scan.bmp\n";
  // The NUL-separated case is built with an explicit length because its bytes hold NULs; 20 also
  // counts the literal's own closing NUL, so "last" ends in a separator there.
  return {
      {"lines, CRLF and empty lines", "a.bmp\r\n\nb c.bmp\n", {"a.bmp", "b c.bmp"}},
      {"a last line without its end", "a.bmp\nb.bmp", {"a.bmp", "b.bmp"}},
      {"NUL-separated names keep newlines and CRs",
       std::string("x\ny.bmp\0z.bmp\r\0last", 20),
       {"x\ny.bmp", "z.bmp\r", "last"}},
      {"a NUL-separated name of PATH_MAX - 1 bytes",
       longest + std::string(1, '\0') + "x",
       {longest, "x"}},
      {"a line of PATH_MAX - 1 bytes", longest + "\r\n", {longest}},
      {"a line of PATH_MAX bytes", longest + "n\n", {}, ListFault::kNameTooLong},
      {"a NUL-separated name of PATH_MAX bytes",
       longest + "n" + std::string(1, '\0'),
       {},
       ListFault::kNameTooLong},
      {"no separator at all", std::string(3 * kMaxNameBytes, 'z'), {}, ListFault::kNameTooLong},
      // Every NUL-separated reading would start with a name over PATH_MAX.
      {"a NUL after PATH_MAX bytes of lines",
       lines + std::string(1, '\0'),
       {},
       ListFault::kNameTooLong},
      {"zeros, as /dev/zero gives", std::string(10000, '\0'), {}, ListFault::kEmptyName},
      {"nothing", "", {}},
  };
}

// The names of `bytes` fed to the splitter `piece` bytes at a time.
std::vector<std::string> Split(const std::string& bytes, std::size_t piece, ListFault& fault) {
  std::vector<std::string> names;
  NameSplitter splitter([&](std::string_view name) { names.emplace_back(name); });
  bool taken = true;
  // Stops at the first piece that Feed() refuses. Empty input skips the loop and goes straight to
  // Finish().
  for (std::size_t at = 0; taken && at < bytes.size(); at += piece) {
    taken = splitter.Feed(std::string_view(bytes).substr(at, piece));
  }
  // A last name without a separator is complete only once the input has ended; after a refusal
  // there is nothing left to finish.
  if (taken) splitter.Finish();
  fault = splitter.Fault();
  return names;
}

TEST(InputList, NamesAreCutTheSameHoweverTheBytesArrive) {
  for (const ListCase& c : ListCases()) {
    // Pieces of 1 or 2 bytes part the CR of "a.bmp\r\n" from its LF. kMaxNameBytes parts the
    // longest name from its separator, two bytes more take in its CRLF, and 1 << 20 holds every
    // case whole.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, kMaxNameBytes,
                                    kMaxNameBytes + 2, std::size_t{1} << 20}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      ListFault fault = ListFault::kNone;
      const std::vector<std::string> names = Split(c.bytes, piece, fault);
      EXPECT_EQ(fault, c.fault);
      // Compared whole: a failure would print names of thousands of bytes.
      EXPECT_TRUE(c.fault != ListFault::kNone || names == c.names) << names.size() << " names";
    }
  }
}

TEST(InputList, AListFileGivesItsNamesOrSaysWhyNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("list"));
    QFile file(path);
    // Every case reuses one path, so Truncate must clear what a longer case before it left.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    // QFile buffers its writes; closing it puts the bytes in the file before ReadInputList() opens
    // it.
    file.close();
    const InputList list = ReadInputList(path);
    if (c.fault == ListFault::kNone) {
      ASSERT_TRUE(list.inputs) << list.error.toStdString();
      std::vector<std::string> names;
      for (const QString& input : *list.inputs) names.push_back(NameBytes(input));
      EXPECT_TRUE(names == c.names) << names.size() << " names";
    } else {
      EXPECT_FALSE(list.inputs);
      const char* reason =
          c.fault == ListFault::kEmptyName ? "holds an empty name" : "is longer than 4095 bytes";
      EXPECT_NE(list.error.toStdString().find(reason), std::string::npos)
          << list.error.toStdString();
    }
  }
}

TEST(InputList, DevicesAndFoldersAreRefusedUnread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    QString source;
    const char* reason;
  };
  // /dev/null would read as an empty list, which is valid from a regular file, so its refusal must
  // come from the kind of source and not from its contents.
  for (const Case& c :
       {Case{"/dev/zero", "it is a device"}, Case{"/dev/null", "it is a device"},
        Case{dir.path(), "it is a folder"}, Case{dir.filePath("missing"), "No such file"}}) {
    SCOPED_TRACE(c.source.toStdString());
    const InputList list = ReadInputList(c.source);
    EXPECT_FALSE(list.inputs);
    EXPECT_NE(list.error.toStdString().find(c.reason), std::string::npos)
        << list.error.toStdString();
    EXPECT_TRUE(list.error.startsWith(QStringLiteral("--inputs-from: cannot read \"")));
  }
}

// The tool ends such lists with a usage error before it measures anything, and never by
// running out of memory: it runs here with 4 GiB of address space, which reading
// /dev/zero whole would soon use up.
TEST(InputList, TheToolEndsListsWithoutNamesWithAMessage) {
  using namespace std::chrono_literals;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string zeros = QFile::encodeName(dir.filePath(QStringLiteral("zeros"))).toStdString();
  {
    // The block ends this QFile's life, and so flushes and closes it, before the tool reads the
    // list.
    QFile file(QString::fromStdString(zeros));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1 << 20, '\0'));
  }
  const auto bounded = [](const char* standardInput) {
    // Captures the pointer by value, since the returned function outlives the call to bounded().
    return [standardInput] {
      // The ull suffix matters: 4 << 30 does not fit a 32-bit int.
      const rlimit space{4ull << 30, 4ull << 30};
      const int fd = ::open(standardInput, O_RDONLY);
      return ::setrlimit(RLIMIT_AS, &space) == 0 && fd >= 0 && ::dup2(fd, STDIN_FILENO) >= 0;
    };
  };
  struct Case {
    std::string list;
    const char* standardInput;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/null", "cannot read \"/dev/zero\": it is a device"},
      {"-", "/dev/zero", "cannot read standard input: it is a device"},
      {zeros, "/dev/null", "holds an empty name (two NUL bytes in a row)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list + " < " + c.standardInput);
    // The messages are compared as English text, so the language is fixed whatever the locale.
    testing::ToolProcess tool({"--lang", "en", "--inputs-from", c.list, "a.bmp"}, {},
                              bounded(c.standardInput));
    const int status = tool.Wait(60s);
    // Tells a usage error, exit status 2, from a death by signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    // Not even the CSV header may be out.
    EXPECT_EQ(tool.Out(), "");
    EXPECT_NE(tool.Err().find(c.message), std::string::npos) << tool.Err();
  }
}

}  // namespace
}  // namespace tessivar::measure
