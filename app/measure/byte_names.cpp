#include "app/measure/byte_names.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdint>

namespace tessivar::measure {
namespace {

constexpr char32_t kEscapedByteBase = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;

bool IsEscapedByte(char32_t c) {
  return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF;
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
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Calls `visit` with each code point of `text`; a lone surrogate comes as itself.
template <typename Visit>
void ForEachCodePoint(const QString& text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      visit(QChar::surrogateToUcs4(c, text[i + 1]));
      ++i;
    } else {
      visit(static_cast<char32_t>(c.unicode()));
    }
  }
}

// Marks that reorder the text shown after them (right-to-left overrides and isolates).
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// A backslash, x and two hex digits, or u and four.
void AppendEscape(std::string& out, char kind, unsigned value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '\\';
  out += kind;
  for (int shift = kind == 'x' ? 4 : 12; shift >= 0; shift -= 4)
    out += kHex[(value >> shift) & 0xF];
}

}  // namespace

QString NameFromBytes(std::string_view bytes) {
  QString name;
  name.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    const Decoded decoded = DecodeUtf8(bytes);
    if (decoded.length == 0) {
      name += QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes[0])));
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
  ForEachCodePoint(name, [&](char32_t c) {
    if (IsEscapedByte(c)) {
      bytes += static_cast<char>(c - kEscapedByteBase);
    } else {
      AppendUtf8(bytes, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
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
  if (::getcwd(folder.data(), folder.size()) == nullptr) return QDir::cleanPath(name);
  folder.resize(folder.find('\0'));
  return QDir::cleanPath(NameFromBytes(folder) + u'/' + name);
}

QString PortableName(const QString& name) {
  QString portable;
  portable.reserve(name.size());
  for (const QChar c : name) {
    if (IsEscapedByte(c.unicode())) {
      portable += QStringLiteral("%%1").arg(c.unicode() - kEscapedByteBase, 2, 16).toUpper();
    } else {
      portable += c;
    }
  }
  return portable;
}

std::string TerminalText(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  ForEachCodePoint(text, [&](char32_t c) {
    if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, 'x', static_cast<unsigned>(c));
    } else if (IsEscapedByte(c)) {
      AppendEscape(out, 'x', static_cast<unsigned>(c - kEscapedByteBase));
    } else if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c)) {
      AppendEscape(out, 'u', static_cast<unsigned>(c));
    } else {
      AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
    }
  });
  return out;
}

}  // namespace tessivar::measure
