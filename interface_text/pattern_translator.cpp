#include "interface_text/pattern_translator.h"

#include <QFile>
#include <QStringView>
#include <QXmlStreamReader>
#include <algorithm>

#include "interface_text/chinese_text.h"

namespace tessivar::interface_text {
namespace {

struct CatalogEntry {
  QString context;
  QString source;
};

// Every message of a .ts file, with the name of its context.
QList<CatalogEntry> ReadCatalogSources(const QString& tsPath) {
  QList<CatalogEntry> entries;
  QFile file(tsPath);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader reader(&file);
  QString context;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QStringLiteral("name")) {
      context = reader.readElementText();
    } else if (reader.name() == QStringLiteral("source")) {
      entries.append({context, reader.readElementText()});
    }
  }
  return entries;
}

struct Placeholder {
  int number = 0;  // 1 to 99; 0 where there is none
  qsizetype length = 0;
};

// The placeholder at `i`, as QString::arg reads them: %1 to %99.
Placeholder PlaceholderAt(const QString& text, qsizetype i) {
  if (text[i] != QLatin1Char('%') || i + 1 >= text.size()) return {};
  const int first = text[i + 1].digitValue();
  if (first < 1) return {};
  const int second = i + 2 < text.size() ? text[i + 2].digitValue() : -1;
  if (second < 0) return {first, 2};
  return {first * 10 + second, 3};
}

bool HoldsPlaceholder(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (PlaceholderAt(text, i).number != 0) return true;
  }
  return false;
}

// The source as an anchored expression, each placeholder a capture; nothing for a source
// without placeholders or whose own text holds no letter: punctuation alone around them
// ("%1 %2，%3 %4") would match nearly any text, so such an entry is only looked up whole.
std::optional<std::pair<QRegularExpression, QList<int>>> PatternOf(const QString& source) {
  QString expression;
  QString literal;
  QList<int> placeholders;
  qsizetype literalLetters = 0;
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (const Placeholder placeholder = PlaceholderAt(source, i); placeholder.number != 0) {
      expression += QRegularExpression::escape(literal) + QStringLiteral("(.*?)");
      literal.clear();
      placeholders.append(placeholder.number);
      i += placeholder.length - 1;
    } else {
      literal += source[i];
      if (source[i].isLetter()) ++literalLetters;
    }
  }
  if (placeholders.isEmpty() || literalLetters == 0) return std::nullopt;
  expression += QRegularExpression::escape(literal);
  return std::pair{QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                      QRegularExpression::DotMatchesEverythingOption),
                   placeholders};
}

}  // namespace

bool PatternTranslator::LoadCatalog(const QString& qmPath, const QString& tsPath) {
  if (!load(qmPath)) return false;
  patterns_.clear();
  pieces_.clear();
  for (const CatalogEntry& entry : ReadCatalogSources(tsPath)) {
    if (auto pattern = PatternOf(entry.source)) {
      patterns_.append(
          {entry.context, entry.source, std::move(pattern->first), std::move(pattern->second)});
    } else if (HoldsChinese(entry.source) && !HoldsPlaceholder(entry.source)) {
      pieces_.append({entry.context, entry.source});
    }
  }
  std::stable_sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
    return a.source.size() > b.source.size();
  });
  return true;
}

QString PatternTranslator::translate(const char* context, const char* sourceText,
                                     const char* disambiguation, int n) const {
  QString found = QTranslator::translate(context, sourceText, disambiguation, n);
  if (!found.isEmpty() || sourceText == nullptr) return found;
  const QString contextName = QString::fromUtf8(context);
  const QString text = QString::fromUtf8(sourceText);
  found = TranslateWhole(contextName, text);
  return found.isEmpty() ? TranslatePieces(contextName, text) : found;
}

QString PatternTranslator::TranslateWhole(const QString& context, const QString& text) const {
  const QByteArray contextBytes = context.toUtf8();
  const QString found = QTranslator::translate(contextBytes.constData(), text.toUtf8().constData());
  if (!found.isEmpty()) return found;
  for (const Pattern& pattern : patterns_) {
    if (pattern.context != context) continue;
    const QRegularExpressionMatch match = pattern.match.match(text);
    if (match.hasMatch()) return TranslatePattern(pattern, match);
  }
  return {};
}

QString PatternTranslator::TranslatePieces(const QString& context, const QString& text) const {
  if (!HoldsChinese(text)) return {};
  const QByteArray contextBytes = context.toUtf8();
  QString translated;
  bool any = false;
  for (qsizetype i = 0; i < text.size();) {
    const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) {
      return p.context == context && QStringView(text).mid(i).startsWith(p.source);
    });
    if (piece == pieces_.end()) {
      // Only figures and punctuation lie between the pieces: a letter there is a word no
      // catalog knows, or a name or path, which must show as it is.
      if (text[i].isLetter()) return {};
      translated += text[i++];
      continue;
    }
    translated +=
        QTranslator::translate(contextBytes.constData(), piece->source.toUtf8().constData());
    i += piece->source.size();
    any = true;
  }
  return any ? translated : QString();
}

QString PatternTranslator::TranslatePattern(const Pattern& pattern,
                                            const QRegularExpressionMatch& found) const {
  const QByteArray context = pattern.context.toUtf8();
  const QString translation =
      QTranslator::translate(context.constData(), pattern.source.toUtf8().constData());
  if (translation.isEmpty()) return {};
  // Data that is itself a known text is translated too, but never piece by piece: a
  // path may hold a known word. A capture is always shorter than the text, so this ends.
  QString data[100];
  for (qsizetype i = 0; i < pattern.placeholders.size(); ++i) {
    const QString captured = found.captured(static_cast<int>(i + 1));
    const QString inner = TranslateWhole(pattern.context, captured);
    data[pattern.placeholders[i]] = inner.isEmpty() ? captured : inner;
  }
  // One pass, so data holding "%1" is never substituted again.
  QString text;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    if (const Placeholder placeholder = PlaceholderAt(translation, i); placeholder.number != 0) {
      text += data[placeholder.number];
      i += placeholder.length - 1;
    } else {
      text += translation[i];
    }
  }
  return text;
}

bool PatternTranslator::isEmpty() const {
  return QTranslator::isEmpty() && patterns_.isEmpty();
}

}  // namespace tessivar::interface_text
