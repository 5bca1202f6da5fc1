/*
 * Parses the arguments into at most one file or an error text, without acting on either. The value
 * of --lang is accepted here but not read.
 */
#include "platform/qt/window_command_line.h"

#include <QCommandLineParser>

#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {

using interface_text::Shown;

WindowCommandLine ParseWindowCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOption(QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("LANG")));
  parser.addPositionalArgument(QStringLiteral("FILE"), QString());
  WindowCommandLine line;
  // Qt's parser words its own errors; its catalog gives them in Chinese.
  if (!parser.parse(arguments)) {
    line.error = parser.errorText();
    return line;
  }
  const QStringList files = parser.positionalArguments();
  // More than one file leaves `file` unset: three names give an error ending in "not 3". No name
  // at all is sound and leaves both members empty.
  if (files.size() > 1) {
    line.error = Shown(QStringLiteral("one FILE at most, not %1")).arg(files.size());
  } else if (!files.isEmpty()) {
    line.file = files.first();
  }
  return line;
}

QString WindowUsage() {
  return Shown(QStringLiteral("Usage: tessivar [--lang zh|en] [FILE]"));
}

}  // namespace tessivar::platform::qt
