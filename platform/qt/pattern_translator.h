// A Qt translator for the program's texts that also translates texts composed of a known
// text and data: a result line with its figures, a message with a path. Such texts have
// entries whose source holds %1, %2, ... where the data goes; the data is kept, and
// translated in turn when it is itself a known text.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QTranslator>

namespace tessivar::platform::qt {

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

  QString TranslatePattern(const Pattern& pattern, const QRegularExpressionMatch& found) const;

  QList<Pattern> patterns_;
};

}  // namespace tessivar::platform::qt
