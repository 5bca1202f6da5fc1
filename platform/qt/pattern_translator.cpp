/*
 * Translates a text by exact catalog lookup first and, failing that, by matching it against
 * patterns built from the catalog's sources. LoadCatalog fills patterns_ from the .ts file once
 * the compiled catalog has loaded. A match goes to TranslatePattern, which fetches the source's
 * translation, sends each captured piece back through translate and puts the results in place of
 * the placeholders.
 */
#include "platform/qt/pattern_translator.h"

#include <QFile>
#include <QXmlStreamReader>

namespace tessivar::platform::qt {
namespace {

struct CatalogEntry {
  QString context;
  QString source;
};

// Every message of a .ts file, with the name of its context.
QList<CatalogEntry> ReadCatalogSources(const QString& tsPath) {
  QList<CatalogEntry> entries;
  QFile file(tsPath);
  // An unreadable file gives no entries, so LoadCatalog still succeeds, with exact lookups only.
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

// Only %1 to %9 count: "%0" or a final "%" is plain text, and "%12" is %1 followed by a literal 2.
bool IsPlaceholderAt(const QString& text, qsizetype i) {
  return text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
         text[i + 1] <= QLatin1Char('9');
}

// The source as an anchored expression, each placeholder a capture; nothing for a source
// without placeholders or without any text of its own around them.
std::optional<std::pair<QRegularExpression, QList<int>>> PatternOf(const QString& source) {
  QString expression;
  QString literal;
  QList<int> placeholders;
  qsizetype literalLength = 0;
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (IsPlaceholderAt(source, i)) {
      // For "%1 of %2" the text "3 of 10" captures 3 and 10. Placeholders are listed as met, so
      // "%2: %1" gives 2, 1.
      expression += QRegularExpression::escape(literal) + QStringLiteral("(.*?)");
      literal.clear();
      placeholders.append(source[i + 1].digitValue());
      ++i;
    } else {
      literal += source[i];
      ++literalLength;
    }
  }
  // At least one literal character keeps a lone "%1" from matching every text, and makes each
  // capture shorter than the text matched.
  if (placeholders.isEmpty() || literalLength == 0) return std::nullopt;
  expression += QRegularExpression::escape(literal);
  return std::pair{QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                      QRegularExpression::DotMatchesEverythingOption),
                   placeholders};
}

}  // namespace

bool PatternTranslator::LoadCatalog(const QString& qmPath, const QString& tsPath) {
  if (!load(qmPath)) return false;
  patterns_.clear();
  for (const CatalogEntry& entry : ReadCatalogSources(tsPath)) {
    if (auto pattern = PatternOf(entry.source)) {
      patterns_.append(
          {entry.context, entry.source, std::move(pattern->first), std::move(pattern->second)});
    }
  }
  return true;
}

QString PatternTranslator::translate(const char* context, const char* sourceText,
                                     const char* disambiguation, int n) const {
  QString found = QTranslator::translate(context, sourceText, disambiguation, n);
  if (!found.isEmpty() || sourceText == nullptr) return found;
  const QString text = QString::fromUtf8(sourceText);
  const QString contextName = QString::fromUtf8(context);
  for (const Pattern& pattern : patterns_) {
    if (pattern.context != contextName) continue;
    const QRegularExpressionMatch match = pattern.match.match(text);
    // The first match in catalog order decides, even when its translation turns out empty.
    if (match.hasMatch()) return TranslatePattern(pattern, match);
  }
  return {};
}

QString PatternTranslator::TranslatePattern(const Pattern& pattern,
                                            const QRegularExpressionMatch& found) const {
  const QByteArray context = pattern.context.toUtf8();
  // The base class lookup is needed here: a source matches its own pattern, so an untranslated one
  // would recurse through translate without end.
  const QString translation =
      QTranslator::translate(context.constData(), pattern.source.toUtf8().constData());
  if (translation.isEmpty()) return {};
  // Data that is itself a known text is translated too; a capture is always shorter than
  // the text, so this ends.
  QString data[10];
  for (qsizetype i = 0; i < pattern.placeholders.size(); ++i) {
    // Capture 0 is the whole match, hence the shift by one.
    const QString captured = found.captured(static_cast<int>(i + 1));
    const QString inner = translate(context.constData(), captured.toUtf8().constData());
    data[pattern.placeholders[i]] = inner.isEmpty() ? captured : inner;
  }
  // One pass, so data holding "%1" is never substituted again.
  QString text;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    if (IsPlaceholderAt(translation, i)) {
      // A number the source lacks finds an empty slot and adds nothing.
      text += data[translation[i + 1].digitValue()];
      ++i;
    } else {
      text += translation[i];
    }
  }
  return text;
}

bool PatternTranslator::isEmpty() const {
  return QTranslator::isEmpty() && patterns_.isEmpty();
}

}  // namespace tessivar::platform::qt
