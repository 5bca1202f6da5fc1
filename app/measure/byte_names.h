// File names as the command line gives them: bytes, which need not be UTF-8 (GBK names
// from a Windows share). Qt would turn each undecodable byte into U+FFFD and lose the
// name, so they are kept here the way Python's "surrogateescape" keeps them: byte 0xHH
// of an invalid sequence becomes the lone surrogate U+DCHH, and back.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace tessivar::measure {

// `bytes` as text: UTF-8 sequences decoded, every other byte as U+DC80 to U+DCFF.
QString NameFromBytes(std::string_view bytes);

// The bytes NameFromBytes was given: UTF-8, with each U+DC80 to U+DCFF as its byte.
std::string NameBytes(const QString& name);

// The program's arguments as NameFromBytes gives them.
QStringList ArgumentsFromBytes(int argc, const char* const* argv);

// True when Qt's own file name conversion gives the file `name` means, so Qt may open
// it by that name.
bool QtCanOpenByName(const QString& name);

// `name` made absolute against the current folder and cleaned of "." and "..", each
// byte kept (Qt's absoluteFilePath would lose the undecodable ones).
QString AbsoluteName(const QString& name);

// `name` with each undecodable byte written as %HH (upper-case hex), for a file the
// tool names after it through Qt, which could not write the byte itself.
QString PortableName(const QString& name);

// `text` as UTF-8 that is safe on a terminal: control characters (C0, DEL, C1) and the
// undecodable bytes appear as \xHH (C1 as \u0080 to \u009f), a backslash as itself.
std::string TerminalText(const QString& text);

}  // namespace tessivar::measure
