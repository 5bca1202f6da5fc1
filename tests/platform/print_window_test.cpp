// Print on the real window: the system's print dialog (Qt's own on Linux) answered with
// "Print to File (PDF)", and the PDF it writes read back. The pages are kept as
// screenshots in the build folder.
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "tests/platform/workflow_window_fixture.h"
#include "tests/report/pdf_tools.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt::window_testing {
namespace {

using report::testing::PdfPagesToPng;
using report::testing::PdfText;
using report::testing::Squeezed;

class PrintWindowTest : public WorkflowWindowTest {
 protected:
  void SetUp() override {
    WorkflowWindowTest::SetUp();
    OpenPicture(QStringLiteral(TESSIVAR_SAMPLES "/single-grain.bmp"));
  }
  // Presses Print and answers its dialog with `pdf` (cancels it when empty); with
  // `keepDialog`, a screenshot of the dialog named after the platform (offscreen, xcb).
  void Print(const QString& pdf, bool keepDialog = false) {
    answers.AnswerPrintDialog(
        pdf, keepDialog ? QStringLiteral(TESSIVAR_SCREENSHOTS "/print-dialog-") +
                              QGuiApplication::platformName() + QStringLiteral(".png")
                        : QString());
    Press(ui::kPrintButton);
  }
};

TEST_F(PrintWindowTest, PrintAfterStartStatisticsPrintsTheLineOnScreen) {
  Press(ui::kStartStatisticsButton);
  const QString pdf = scratch.filePath(QStringLiteral("counted.pdf"));
  Print(pdf, true);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = Squeezed(PdfText(pdf));
  // The sample with the settings of Open picture, as the batch tool also counts it.
  EXPECT_TRUE(text.contains(
      Squeezed(QStringLiteral("米粒共： 14265 单位,垩白共： 1224 单位,垩白度为： 8.580%！"))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("图片：") + QStringLiteral(TESSIVAR_SAMPLES) +
                            QStringLiteral("/single-grain.bmp")));
  EXPECT_TRUE(text.contains(QStringLiteral("背景颜色：R,G,B0,0,0")));
  // The photograph's file records 150 dpi: 457 x 25.4 / 150 = 77.4 mm by
  // 421 x 25.4 / 150 = 71.3 mm, and the grain's length in mm beside its pixels.
  EXPECT_TRUE(text.contains(QStringLiteral("尺寸：457×421像素（77.4×71.3mm，150dpi）")));
  EXPECT_TRUE(text.contains(QStringLiteral("粒长分布（mm）")));
  // Open picture leaves the chalk colour white and compares with 159.
  EXPECT_TRUE(text.contains(QStringLiteral("垩白颜色：R,G,B255,255,255（阈值159,159,159）")));
  EXPECT_TRUE(text.contains(QStringLiteral("Tessivar1.0.0")));
  EXPECT_FALSE(text.contains(QStringLiteral("未统计")));
  // The grain-by-grain figures of the one grain, and its row in the grain table.
  EXPECT_TRUE(text.contains(QStringLiteral("米粒数1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("垩白粒率100.000%")));
  EXPECT_TRUE(text.contains(QStringLiteral("逐粒数据")));
  const QString pages =
      QStringLiteral(TESSIVAR_SCREENSHOTS "/window-print-") + QGuiApplication::platformName();
  EXPECT_EQ(PdfPagesToPng(pdf, pages, 80).size(), 2);
}

TEST_F(PrintWindowTest, PrintBeforeStartStatisticsSaysNoCountWasMade) {
  const QString pdf = scratch.filePath(QStringLiteral("no-count.pdf"));
  Print(pdf);
  const QString text = Squeezed(PdfText(pdf));
  EXPECT_TRUE(text.contains(QStringLiteral("未统计："))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("米粒共")));
}

TEST_F(PrintWindowTest, ACancelledDialogPrintsNothingAndSaysNothing) {
  QStringList messages;
  // Before the press: a box the handler opened after the dialog would be answered and
  // recorded there, and the press returns when the handler is done.
  answers.AnswerMessageBox(&messages);
  Print(QString());
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(QDir(scratch.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

// A file system of 128 kB mounted for one test, gone when it ends.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
    mounted_ = QDir().mkpath(folder) &&
               ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=128k") == 0;
    if (!mounted_) error_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Error() const { return error_; }

  // Fills it up but for `room` bytes, with the file `name`.
  bool FillBut(const QString& name, qint64 room) const {
    QFile filler(QFile::decodeName(folder_) + '/' + name);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    return filler.resize(std::max<qint64>(0, filler.size() - room));
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
  std::string error_;
};

// Writes beyond `bytes` fail for this process while it lives (EFBIG, as writes beyond a
// full disk fail with ENOSPC), without the signal that would end the process. It binds
// any user, so a full disk needs no mount, which only root may make.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(qint64 bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Set() const { return set_; }

 private:
  rlimit before_{};
  void (*previous_)(int) = SIG_DFL;
  bool set_ = false;
};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Print to a file on a nearly full disk: the report does not fit where an earlier, smaller
// PDF is. That PDF stays as it was, nothing is left beside it, and the window says that
// printing failed. Root gets a small file system filled but for 8 kB; any other user,
// who may mount none, a limit of 8 kB beyond the earlier file on the size of a file.
TEST_F(PrintWindowTest, PrintToAFileWithoutRoomKeepsTheEarlierFileAndSaysSo) {
  const QString folder = scratch.filePath(QStringLiteral("small"));
  const bool root = ::geteuid() == 0;
  std::optional<SmallFileSystem> disk;
  if (root) {
    disk.emplace(folder);
    if (!disk->Mounted()) GTEST_SKIP() << "no tmpfs could be mounted: " << disk->Error();
  } else {
    ASSERT_TRUE(QDir().mkpath(folder));
  }
  const QString pdf = folder + QStringLiteral("/report.pdf");
  {
    QPdfWriter blank(pdf);
    QPainter painter(&blank);
  }
  const QByteArray earlier = Contents(pdf);
  ASSERT_TRUE(earlier.startsWith("%PDF"));
  // Less room than the report takes, even with the earlier file's own.
  QStringList files{QStringLiteral("report.pdf")};
  std::optional<FileSizeLimit> limit;
  if (root) {
    ASSERT_TRUE(disk->FillBut(QStringLiteral("filler"), 8192));
    files.prepend(QStringLiteral("filler"));
  } else {
    limit.emplace(earlier.size() + 8192);
    ASSERT_TRUE(limit->Set());
  }
  Press(ui::kStartStatisticsButton);
  QStringList messages;
  answers.AnswerMessageBox(&messages);
  Print(pdf);
  limit.reset();
  EXPECT_EQ(messages, QStringList{QStringLiteral("错误！报告打印失败！")});
  const QByteArray now = Contents(pdf);
  EXPECT_TRUE(now == earlier) << now.size() << " bytes, " << earlier.size() << " before";
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
}

}  // namespace
}  // namespace tessivar::platform::qt::window_testing
