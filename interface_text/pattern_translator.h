// A Qt translator for the program's texts that also translates texts composed of known
// texts and data. A composed text of a fixed shape (a result line with its figures, a
// message with a path) has an entry whose source holds %1, %2, ... where the data goes;
// the data is kept, and translated in turn when it is itself a known text. Any other text
// that holds Chinese and is made of known Chinese texts with figures and punctuation
// between them is translated piece by piece: every known text in it (the longest first)
// becomes its translation, and what lies between stays. A text with any other letter in
// it (a name, a path, an unknown word) is shown as it is.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QTranslator>

namespace tessivar::interface_text {

class PatternTranslator : public QTranslator {
 public:
  // Loads the compiled catalog `qmPath` and the composed texts' patterns from the
  // catalog's source `tsPath`. False when the catalog cannot be loaded.
  bool LoadCatalog(const QString& qmPath, const QString& tsPath);

  QString translate(const char* context, const char* sourceText,
                    const char* disambiguation = nullptr, int n = -1) const override;
  bool isEmpty() const override;

 private:
  struct Pattern {
    QString context;
    QString source;
    QRegularExpression match;
    // The placeholder number of each capture, in the order they appear.
    QList<int> placeholders;
  };

  struct Piece {
    QString context;
    QString source;
  };

  // The entry of `text` itself, or of a pattern it matches; empty when neither.
  QString TranslateWhole(const QString& context, const QString& text) const;
  QString TranslatePattern(const Pattern& pattern, const QRegularExpressionMatch& found) const;
  QString TranslatePieces(const QString& context, const QString& text) const;

  QList<Pattern> patterns_;
  // Known texts that hold Chinese and no placeholder, the longest first.
  QList<Piece> pieces_;
};

}  // namespace tessivar::interface_text
