#include "app/measure/input_list.h"

#include <QFile>
#include <cstdio>
#include <string_view>

#include "app/measure/byte_names.h"

namespace tessivar::measure {

InputList ReadInputList(const QString& source) {
  QFile file;
  const bool standardInput = source == QStringLiteral("-");
  const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(source), file.open(QIODevice::ReadOnly));
  const QString name = standardInput ? QStringLiteral("standard input") : "\"" + source + "\"";
  if (!opened)
    return {std::nullopt, "--inputs-from: cannot read " + name + ": " + file.errorString()};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return {std::nullopt, "--inputs-from: cannot read " + name + ": " + file.errorString()};
  }
  QStringList inputs;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty())
      inputs.append(
          NameFromBytes(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))));
  }
  return {inputs, QString()};
}

}  // namespace tessivar::measure
