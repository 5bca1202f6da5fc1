// Open picture, Open file and Save in the real window: the outlines on screen, a picture
// larger than the window, the code page of paths and result lines, and a relative
// stored picture path; special files and failing reads refused by name.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTimer>

#include "core/result_line.h"
#include "file/analysis_file.h"
#include "interface_text/code_page.h"
#include "platform/qt/picture_scroller.h"
#include "tests/platform/workflow_window_fixture.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::WorkflowWindowTest;

QByteArray Gb18030(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(WorkflowWindowTest, OpenPictureShowsTheTwoOutlinesExactlyWhereTheCorePutsThem) {
  OpenPicture(window_testing::TwoGrainsPath());
  const core::PictureCanvas expected = window_testing::CoreOutlined(
      window_testing::TwoGrainsPath(), core::kResetBackground, window_testing::PictureOpenChalk());
  // The picture has both kinds of mark, so a pass that did not run would show.
  const auto pixels = expected.Pixels();
  ASSERT_NE(std::find(pixels.begin(), pixels.end(), core::kCyanMark), pixels.end());
  ASSERT_NE(std::find(pixels.begin(), pixels.end(), core::kWhiteMark), pixels.end());
  EXPECT_EQ(window_testing::FirstDifference(Shown(), expected), "");
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(window.Control(ui::kStartStatisticsButton)->isEnabled());
  EXPECT_TRUE(window.TimerRunning(ui::kHintTimerId));

  // A repaint draws the buffer again, marks included; no pass runs for it.
  window.repaint();
  EXPECT_EQ(window_testing::FirstDifference(Shown(), expected), "");
}

TEST_F(WorkflowWindowTest, APictureLargerThanTheWindowIsAnalysedWhole) {
  // Grains near the far corner lie well outside what the window shows.
  QImage picture(1500, 1100, QImage::Format_RGB32);
  picture.fill(QColor(10, 10, 10));
  for (int x = 1300; x < 1460; ++x) {
    for (int y = 950; y < 1080; ++y) picture.setPixelColor(x, y, QColor(120, 120, 120));
  }
  for (int x = 1350; x < 1400; ++x) {
    for (int y = 990; y < 1040; ++y) picture.setPixelColor(x, y, QColor(240, 240, 240));
  }
  const QString path = scratch.filePath(QStringLiteral("large.bmp"));
  ASSERT_TRUE(picture.save(path, "BMP"));
  OpenPicture(path);
  // It opens fitted into the room (663 x 405 pixels): 405 / 1100 of its size.
  PictureArea* area = window.Picture();
  EXPECT_EQ(area->size(), QSize(552, 405));
  window.Scroller()->ActualSize();
  EXPECT_EQ(area->size(), QSize(1500, 1100));
  // The scroll bars come and go through queued updates.
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.Scroller()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(window.Scroller()->viewport()->rect().contains(QPoint(1300, 950)));
  const core::PictureCanvas expected = window_testing::CoreOutlined(
      path, core::kResetBackground, window_testing::PictureOpenChalk());
  EXPECT_EQ(expected.Get(1300, 950), core::kCyanMark);
  EXPECT_EQ(expected.Get(1350, 990), core::kWhiteMark);
  EXPECT_EQ(window_testing::FirstDifference(Shown(), expected), "");
}

TEST_F(WorkflowWindowTest, PathsGoIntoTheFileAsGb18030AndComeBackTheSame) {
  // A folder name GBK can write and a file name it cannot: neither may turn into '?'.
  ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("样品")));
  const QString picture = scratch.filePath(QStringLiteral("样品/第1批😀.bmp"));
  ASSERT_TRUE(QFile::copy(window_testing::TwoGrainsPath(), picture));
  OpenPicture(picture);
  // A result line to store, as the count would leave it.
  dialog.resultText = core::ResultLine({500, 0});
  dialog.Push();

  answers.AnswerFileDialog(scratch.filePath(QStringLiteral("结果")));
  Press(ui::kSaveButton);
  QFile saved(scratch.filePath(QStringLiteral("结果.tvr")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  const QByteArray path = Gb18030(picture);
  ASSERT_GE(bytes.size(), 12 + path.size());
  EXPECT_EQ(bytes.mid(12, path.size()), path);

  // Open it again over an empty result: the picture comes back from the stored bytes and
  // the stored line is shown in Chinese.
  dialog.resultText.clear();
  dialog.Push();
  answers.AnswerFileDialog(saved.fileName());
  Press(ui::kOpenFileButton);
  EXPECT_EQ(QString::fromStdString(dialog.imagePath), picture);
  auto* result = qobject_cast<QLineEdit*>(window.Control(ui::kResultField));
  EXPECT_EQ(result->text(),
            QStringLiteral("米粒共： 500 单位,垩白共： 0 单位,垩白度为： 0.000%！"));
  EXPECT_EQ(window_testing::FirstDifference(
                ShownPicture(),
                window_testing::CoreOutlined(picture, core::kResetBackground, core::kResetChalk)),
            "");
}

// A relative picture path in an analysis file (written by hand or by another program)
// is read from the analysis file's folder, not from the folder the program runs in; the
// file itself is only read.
TEST_F(WorkflowWindowTest, ARelativeStoredPictureIsLoadedFromTheAnalysisFilesFolder) {
  const QString relative = QStringLiteral("样品/a.bmp");
  ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("day1/样品")));
  const QString picture = scratch.filePath(QStringLiteral("day1/") + relative);
  ASSERT_TRUE(QFile::copy(window_testing::TwoGrainsPath(), picture));
  ASSERT_FALSE(QFile::exists(relative));
  const QString analysis = scratch.filePath(QStringLiteral("day1/a.tvr"));
  const std::string line = core::ResultLine({500, 0});
  ASSERT_EQ(
      file::WriteAnalysisFile(QFile::encodeName(analysis).toStdString(),
                              {0, 0x00FFFFFFu, interface_text::PathToFileBytes(relative), line}),
      file::WriteOutcome::kWritten);
  const QByteArray bytes = FileBytes(analysis);

  QStringList messages;
  answers.AnswerMessageBox(&messages);
  answers.AnswerFileDialog(analysis);
  Press(ui::kOpenFileButton);
  EXPECT_EQ(messages, QStringList());
  EXPECT_EQ(QString::fromStdString(dialog.imagePath), picture);
  EXPECT_EQ(window_testing::FirstDifference(
                ShownPicture(),
                window_testing::CoreOutlined(picture, core::kResetBackground, core::kResetChalk)),
            "");
  EXPECT_EQ(FileBytes(analysis), bytes);
}

TEST_F(WorkflowWindowTest, AnUnloadablePictureIsNamedInAMessage) {
  const QString path = scratch.filePath(QStringLiteral("not a picture.bmp"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a bitmap");
  file.close();
  QStringList messages;
  answers.AnswerMessageBox(&messages);
  OpenPicture(path);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral(" 错误！不能打开图片文件：") + path);
  EXPECT_TRUE(window.Control(ui::kStartStatisticsButton)->isEnabled());
  EXPECT_FALSE(window.TimerRunning(ui::kHintTimerId));
}

TEST_F(WorkflowWindowTest, OpenFileRefusesAPathWhoseFolderDoesNotExist) {
  // The dialog itself says so and asks again; the handler never sees the path, so it
  // reports no file it cannot open.
  const QString folder = scratch.filePath(QStringLiteral("没有的文件夹"));
  QStringList messages;
  answers.AnswerFileDialog(folder + QStringLiteral("/a.tvr"));
  answers.AnswerMessageBox(&messages);
  // Once the warning is answered, the dialog that is up again is cancelled. The timer
  // ends with the test, so a dialog that never comes back leaves nothing behind.
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [&canceller, &messages] {
    auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!messages.isEmpty() && fileDialog != nullptr) {
      canceller.stop();
      fileDialog->reject();
    }
  });
  canceller.start(10);
  Press(ui::kOpenFileButton);
  EXPECT_EQ(messages, QStringList{QStringLiteral("路径不存在：") + folder});
  EXPECT_EQ(dialog.analysisPath, "");
}

TEST_F(WorkflowWindowTest, OpenPictureAndOpenFileRefuseAFifoByNameWithoutBlocking) {
  const QString fifo = scratch.filePath(QStringLiteral("fifo.bmp"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QStringList messages;
  answers.AnswerMessageBox(&messages);
  OpenPicture(fifo);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral(" 错误！不能打开图片文件：") + fifo);

  // An analysis file whose stored picture is the FIFO.
  const QString record = scratch.filePath(QStringLiteral("names-fifo.tvr"));
  ASSERT_EQ(file::WriteAnalysisFile(QFile::encodeName(record).toStdString(),
                                    {0, 0x00FFFFFF, interface_text::PathToFileBytes(fifo), ""}),
            file::WriteOutcome::kWritten);
  answers.AnswerMessageBox(&messages);
  answers.AnswerFileDialog(record);
  Press(ui::kOpenFileButton);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1], QStringLiteral(" 错误！不能打开图片文件：") + fifo);

  // A FIFO as the analysis file itself gets the damaged file's message.
  const QString fifoRecord = scratch.filePath(QStringLiteral("fifo.tvr"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifoRecord).constData(), 0600), 0);
  answers.AnswerMessageBox(&messages);
  answers.AnswerFileDialog(fifoRecord);
  Press(ui::kOpenFileButton);
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[2], QStringLiteral(" 错误！不能打开文件"));
}

// True when the read-fault shim is preloaded into this process.
bool ReadFaultShimLoaded() {
  return ::dlsym(RTLD_DEFAULT, "kTessivarReadFaultShim") != nullptr;
}

TEST_F(WorkflowWindowTest, OpenPictureAndOpenFileNameAPictureWhoseReadFails) {
  if (!ReadFaultShimLoaded()) {
    // This test again, in a process of its own with the shim preloaded.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", TESSIVAR_READ_FAULT_SHIM);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=WorkflowWindowTest.OpenPictureAndOpenFileNameAPictureWhoseReadFails"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    return;
  }
  const QString picture = scratch.filePath(QStringLiteral("failing-disk.bmp"));
  ASSERT_TRUE(QFile::copy(window_testing::TwoGrainsPath(), picture));
  ASSERT_GT(QFileInfo(picture).size(), 100);
  const QString record = scratch.filePath(QStringLiteral("failing-disk.tvr"));
  ASSERT_EQ(file::WriteAnalysisFile(QFile::encodeName(record).toStdString(),
                                    {0, 0x00FFFFFF, interface_text::PathToFileBytes(picture), ""}),
            file::WriteOutcome::kWritten);
  // Reads of the picture fail with EIO from byte 100 on.
  qputenv("TESSIVAR_FAULT_NAME", "/failing-disk.bmp");
  qputenv("TESSIVAR_FAULT_AFTER", "100");
  QStringList messages;
  answers.AnswerMessageBox(&messages);
  OpenPicture(picture);
  answers.AnswerMessageBox(&messages);
  answers.AnswerFileDialog(record);
  Press(ui::kOpenFileButton);
  qunsetenv("TESSIVAR_FAULT_NAME");
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], QStringLiteral(" 错误！不能打开图片文件：") + picture);
  EXPECT_EQ(messages[1], QStringLiteral(" 错误！不能打开图片文件：") + picture);
}

}  // namespace
}  // namespace tessivar::platform::qt
