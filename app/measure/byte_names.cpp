/*
 * Converts file names between raw bytes and QString so that a name which is not valid UTF-8
 * survives the round trip. A strict decoder turns well-formed sequences into text and leaves each
 * byte it rejects to become one lone surrogate; the way back recognises those surrogates and emits
 * the bytes. The path and display helpers build on this pair or on the same surrogates, and
 * nothing here keeps state between calls.
 */
#include "app/measure/byte_names.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdint>

#include "core/escaped_text.h"
#include "core/surrogate_escape.h"

namespace tessivar::measure {
namespace {

using core::AppendUtf8;
using core::IsEscapedByte;
using core::kEscapedByteBase;

// A view into the buffer of `text`, valid only while that string lives unchanged.
std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The code point of the well-formed UTF-8 sequence at the start of `bytes` and its
// length, or a length of 0 when the sequence is malformed, overlong, a surrogate or
// beyond U+10FFFF.
struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t smallest = 0;
  // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    smallest = 0x10000;
  } else {
    return {};
  }
  if (bytes.size() < length) return {};
  // Keeps the lead's payload bits: E4 B8 AD starts with 4, then gives 0x138 and 0x4E2D.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  // Refusing encoded surrogates keeps the round trip exact: ED B2 80 would otherwise decode to
  // U+DC80 and come back as the single byte 80.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

}  // namespace

QString NameFromBytes(std::string_view bytes) {
  QString name;
  name.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    const Decoded decoded = DecodeUtf8(bytes);
    if (decoded.length == 0) {
      name += QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes[0])));
      // Only one byte is given up, so in C3 41 the A is still read as text.
      bytes.remove_prefix(1);
      continue;
    }
    const char32_t c = decoded.codePoint;
    if (QChar::requiresSurrogates(c)) {
      name += QChar(QChar::highSurrogate(c));
      name += QChar(QChar::lowSurrogate(c));
    } else {
      name += QChar(static_cast<char16_t>(c));
    }
    bytes.remove_prefix(decoded.length);
  }
  return name;
}

std::string NameBytes(const QString& name) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(name.size()));
  core::ForEachCodePoint(Utf16(name), [&](char32_t c) {
    if (IsEscapedByte(c)) {
      bytes += static_cast<char>(c - kEscapedByteBase);
    } else {
      // A surrogate that stands for no byte has no UTF-8 form.
      AppendUtf8(bytes, core::IsSurrogate(c) ? core::kReplacementCharacter : c);
    }
  });
  return bytes;
}

QStringList ArgumentsFromBytes(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << NameFromBytes(argv[i]);
  return arguments;
}

bool QtCanOpenByName(const QString& name) {
  return QFile::encodeName(name).toStdString() == NameBytes(name);
}

QString AbsoluteName(const QString& name) {
  if (name.startsWith(u'/')) return QDir::cleanPath(name);
  std::string folder(4096, '\0');
  // If the folder cannot be read, the name is cleaned but stays relative.
  if (::getcwd(folder.data(), folder.size()) == nullptr) return QDir::cleanPath(name);
  folder.resize(folder.find('\0'));
  return QDir::cleanPath(NameFromBytes(folder) + u'/' + name);
}

QString PortableName(const QString& name) {
  QString portable;
  portable.reserve(name.size());
  for (const QChar c : name) {
    if (IsEscapedByte(c.unicode())) {
      // Byte B0 becomes %B0.
      portable += QStringLiteral("%%1").arg(c.unicode() - kEscapedByteBase, 2, 16).toUpper();
    } else {
      portable += c;
    }
  }
  return portable;
}

std::string TerminalText(const QString& text) {
  return core::EscapedText(Utf16(text));
}

}  // namespace tessivar::measure
