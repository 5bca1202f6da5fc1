#include "file/extension_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace tessivar::file {
namespace {

// nullopt stands for kWrongExtension.
std::optional<std::string> OpenAnswer(const OpenPathResult& result) {
  if (const std::string* path = std::get_if<std::string>(&result)) {
    return *path;
  }
  EXPECT_EQ(std::get<OpenPathError>(result), OpenPathError::kWrongExtension);
  return std::nullopt;
}

struct ExtensionCase {
  const char* chosenPath;
  const char* extension;  // what the dialog reports, and FileExtension must agree
  const char* savePath;
  const char* openPath;  // nullptr: kWrongExtension
};

TEST(ExtensionRules, Table) {
  const ExtensionCase cases[] = {
      {"sample", "", "sample.tvr", "sample.tvr"},
      {"sample.bmp", "bmp", "sample.tvr", nullptr},
      {"a.b.c", "c", "a.b.tvr", nullptr},
      {"sample.tvr", "tvr", "sample.tvr", "sample.tvr"},
      {"SAMPLE.TVR", "TVR", "SAMPLE.tvr", nullptr},
      {"sample.Tvr", "Tvr", "sample.tvr", nullptr},
      {"/lab/2024.05/sample", "", "/lab/2024.05/sample.tvr", "/lab/2024.05/sample.tvr"},
      {"/lab/old.tvr/sample", "", "/lab/old.tvr/sample.tvr", "/lab/old.tvr/sample.tvr"},
      {"/lab/old.bmp/sample.tvr", "tvr", "/lab/old.bmp/sample.tvr", "/lab/old.bmp/sample.tvr"},
      {"/lab/x.tvr.bmp", "bmp", "/lab/x.tvr.tvr", nullptr},
      {"/lab/x.bmp.tvr", "tvr", "/lab/x.bmp.tvr", "/lab/x.bmp.tvr"},
      {"/lab/x.tvrx", "tvrx", "/lab/x.tvr", nullptr},
      {"/lab/x.tv", "tv", "/lab/x.tvr", nullptr},
      // A name ending in a dot has an empty extension, so nothing is removed.
      {"/lab/sample.", "", "/lab/sample..tvr", "/lab/sample..tvr"},
      {"/lab/.tvr", "tvr", "/lab/.tvr", "/lab/.tvr"},
      {"", "", ".tvr", ".tvr"},
      // GBK "样本" and a GBK character whose second byte is a backslash: the backslash
      // is part of the name, not a folder separator.
      {"/lab/\xd1\xf9\xb1\xbe.bmp", "bmp", "/lab/\xd1\xf9\xb1\xbe.tvr", nullptr},
      {"/lab/a.b\x95\\c", "b\x95\\c", "/lab/a.tvr", nullptr},
  };
  for (const ExtensionCase& c : cases) {
    SCOPED_TRACE(std::string("path \"") + c.chosenPath + "\"");
    EXPECT_EQ(FileExtension(c.chosenPath), c.extension);
    EXPECT_EQ(SavePathFor(c.chosenPath, c.extension), c.savePath);
    const std::optional<std::string> expectedOpen =
        c.openPath == nullptr ? std::nullopt : std::optional<std::string>(c.openPath);
    EXPECT_EQ(OpenAnswer(OpenPathFor(c.chosenPath, c.extension)), expectedOpen);
  }
}

// Only "." + the reported extension at the very end is removed.
TEST(ExtensionRules, ExtensionNotAtTheEndIsKept) {
  EXPECT_EQ(SavePathFor("/lab/a.bmp", "png"), "/lab/a.bmp.tvr");
  EXPECT_EQ(SavePathFor("/lab/abmp", "bmp"), "/lab/abmp.tvr");
  EXPECT_EQ(SavePathFor("bmp", "bmp"), "bmp.tvr");
  EXPECT_EQ(OpenAnswer(OpenPathFor("/lab/atvr", "tvr")), "/lab/atvr.tvr");
}

}  // namespace
}  // namespace tessivar::file
