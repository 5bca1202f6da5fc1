#include "platform/qt/file_dialog.h"

#include <gtest/gtest.h>

#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

TEST(FileDialog, FiltersBecomeQtNameFilters) {
  struct Case {
    std::string_view filter;
    QStringList expected;
  };
  const Case cases[] = {
      {ui::texts::kFilterPicture, {QStringLiteral("Bmp File (*.bmp)")}},
      {ui::texts::kFilterAnalysis, {QStringLiteral("垩白分析文件 (*.tvr)")}},
      // The patterns after the bar decide, not the description's parentheses.
      {"Pictures (*.bmp)|*.bmp;*.dib|All (*.*)|*.*|",
       {QStringLiteral("Pictures (*.bmp *.dib)"), QStringLiteral("All (*.*)")}},
      {"Plain|*.txt|", {QStringLiteral("Plain (*.txt)")}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filter));
    EXPECT_EQ(NameFiltersOf(c.filter), c.expected);
  }
}

TEST(FileDialog, TheChoiceCarriesTheExtensionOfTheFileName) {
  struct Case {
    QString path;
    std::string extension;
  };
  const Case cases[] = {
      {QStringLiteral("/data/样品/第1批.bmp"), "bmp"},
      {QStringLiteral("/data/run.2024/result"), ""},
      {QStringLiteral("/data/archive.tar.TVR"), "TVR"},
      {QStringLiteral("/data/trailing."), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const FileChoice choice = ChoiceOf(c.path);
    EXPECT_EQ(choice.path, c.path.toStdString());
    EXPECT_EQ(choice.extension, c.extension);
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
