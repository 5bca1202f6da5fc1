/*
 * Checks the steps around a file dialog without showing one: filter strings turned into Qt name
 * filters, a chosen path turned into a FileChoice, and a request applied to a QFileDialog. The
 * first two are tested as plain conversions; the last two tests configure a real dialog object and
 * read its state back.
 */
#include "platform/qt/file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

TEST(FileDialog, FiltersBecomeQtNameFilters) {
  struct Case {
    std::string_view filter;
    QStringList expected;
  };
  // A filter is a run of description|patterns| pairs. Semicolons between patterns become spaces,
  // and a description without parentheses gains them, so "Plain|*.txt|" gives "Plain (*.txt)".
  const Case cases[] = {
      {ui::texts::kFilterPicture, {QStringLiteral("Bmp File (*.bmp)")}},
      {ui::texts::kFilterAnalysis, {QStringLiteral("垩白分析文件 (*.tvr)")}},
      // The patterns after the bar decide, not the description's parentheses.
      {"Pictures (*.bmp)|*.bmp;*.dib|All (*.*)|*.*|",
       {QStringLiteral("Pictures (*.bmp *.dib)"), QStringLiteral("All (*.*)")}},
      {"Plain|*.txt|", {QStringLiteral("Plain (*.txt)")}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filter));
    EXPECT_EQ(NameFiltersOf(c.filter), c.expected);
  }
}

TEST(FileDialog, TheChoiceCarriesTheExtensionOfTheFileName) {
  struct Case {
    QString path;
    std::string extension;
  };
  // Only a dot in the last path component counts, so "run.2024/result" has no extension. The last
  // dot wins and case is kept: "archive.tar.TVR" gives "TVR".
  const Case cases[] = {
      {QStringLiteral("/data/样品/第1批.bmp"), "bmp"},
      {QStringLiteral("/data/run.2024/result"), ""},
      {QStringLiteral("/data/archive.tar.TVR"), "TVR"},
      {QStringLiteral("/data/trailing."), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const FileChoice choice = ChoiceOf(c.path);
    EXPECT_EQ(choice.path, c.path.toStdString());
    EXPECT_EQ(choice.extension, c.extension);
  }
}

TEST(FileDialog, FlagsSetTheDialogsModeAndOverwritePrompt) {
  using enum FileDialogFlags;
  struct Case {
    const char* name;
    FileDialogKind kind;
    FileDialogFlags flags;
    QFileDialog::AcceptMode mode;
    QFileDialog::FileMode fileMode;
    bool confirmsOverwrite;
  };
  // kOverwritePrompt has an effect only when saving; both open cases carry it and still expect no
  // prompt. For opening, kFileMustExist selects ExistingFile, while kPathMustExist alone leaves
  // AnyFile.
  const Case cases[] = {
      {"open picture", FileDialogKind::kOpen,
       kFileMustExist | kPathMustExist | kHideReadOnly | kOverwritePrompt, QFileDialog::AcceptOpen,
       QFileDialog::ExistingFile, false},
      {"open analysis file", FileDialogKind::kOpen,
       kOverwritePrompt | kHideReadOnly | kPathMustExist, QFileDialog::AcceptOpen,
       QFileDialog::AnyFile, false},
      {"save", FileDialogKind::kSaveAs, kOverwritePrompt | kHideReadOnly | kPathMustExist,
       QFileDialog::AcceptSave, QFileDialog::AnyFile, true},
      {"save without prompt", FileDialogKind::kSaveAs, kPathMustExist, QFileDialog::AcceptSave,
       QFileDialog::AnyFile, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFileDialog dialog;
    ConfigureFileDialog(dialog, {c.kind, "", ui::texts::kFilterAnalysis, c.flags});
    EXPECT_EQ(dialog.acceptMode(), c.mode);
    EXPECT_EQ(dialog.fileMode(), c.fileMode);
    // Qt's option is the negative one, hence the inversion.
    EXPECT_EQ(!dialog.testOption(QFileDialog::DontConfirmOverwrite), c.confirmsOverwrite);
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("垩白分析文件 (*.tvr)")});
  }
}

TEST(FileDialog, StartsInTheFolderOfTheInitialName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString initial = folder.filePath(QStringLiteral("样品 1.bmp"));
  QFileDialog dialog;
  // Set before the configuration, since Qt wants this option in place before other dialog
  // properties change.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ConfigureFileDialog(dialog, {FileDialogKind::kOpen, initial.toStdString(),
                               ui::texts::kFilterPicture, FileDialogFlags::kNone});
  // Canonical paths on both sides keep a symbolic link in the temporary folder's path from failing
  // the comparison.
  EXPECT_EQ(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(),
            QFileInfo(folder.path()).canonicalFilePath());
}

}  // namespace
}  // namespace tessivar::platform::qt
