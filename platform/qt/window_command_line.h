// The desktop program's command line, tessivar [--lang zh|en] [FILE]: the file to open
// once the window is up, as a file manager passes the file a user double-clicked. Qt's
// own options (-platform, -display, ...) are QApplication's and never reach it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tessivar::platform::qt {

struct WindowCommandLine {
  std::optional<QString> file;
  // A usage error, in the interface language; empty when the line is sound.
  QString error;
};

// `arguments` with the program name first, as QApplication::arguments() gives them.
// --lang is accepted and left to ChooseLanguage; any other option, or a second FILE,
// is a usage error.
WindowCommandLine ParseWindowCommandLine(const QStringList& arguments);

// The one-line usage, in the interface language.
QString WindowUsage();

}  // namespace tessivar::platform::qt
