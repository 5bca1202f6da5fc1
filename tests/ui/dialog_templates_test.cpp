/*
 * Compares the main window's template and the templates of two boxes with literal sizes, ids,
 * styles and places, so a changed template fails here until the numbers agree again. The tests are
 * independent of each other. They read the templates directly, with no window made, and several go
 * through one helper that turns a template's controls into a list of ids.
 */
#include "ui/dialog_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "ui/control_ids.h"

namespace tessivar::ui {
namespace {

using platform::ControlKind;
using platform::ControlStyle;
using platform::HasStyle;

// Keeps the order of the template and repeats an id that occurs twice, so comparing the result
// with a literal list checks order and number as well as membership.
std::vector<int> IdsWith(const platform::DialogTemplate& dialog, ControlStyle style) {
  std::vector<int> ids;
  for (const auto& control : dialog.controls) {
    if (HasStyle(control.style, style)) ids.push_back(control.id);
  }
  return ids;
}

TEST(DialogTemplates, MainWindowHasTheTemplateSizeAndControls) {
  const platform::DialogTemplate& main = MainWindowTemplate();
  EXPECT_EQ(main.resourceId, 102);
  EXPECT_EQ(main.width, 503);
  EXPECT_EQ(main.height, 345);
  EXPECT_EQ(main.caption, "Tessivar");
  // An assertion, because front() and back() below need a list that is not empty.
  ASSERT_EQ(main.controls.size(), 38u);

  std::set<int> ids;
  for (const auto& control : main.controls) {
    // Several controls share kNoControlId, so they are left out of the check for duplicates;
    // insert().second is false when an id is already there.
    if (control.id != platform::kNoControlId) {
      EXPECT_TRUE(ids.insert(control.id).second) << "duplicate " << control.id;
    }
  }
  // 38 controls with 31 different ids leave seven that have none.
  EXPECT_EQ(ids.size(), 31u);
  EXPECT_EQ(main.controls.front().id, kOpenPictureButton);
  EXPECT_EQ(main.controls.back().kind, ControlKind::kBitmap);
  EXPECT_EQ(main.controls.back().resource, kBannerBitmapId);
}

TEST(DialogTemplates, TabStopsAreTheButtonsAndTheComponentEchoesInTemplateOrder) {
  // The order counts: a dialog's Tab key follows the order of its template.
  EXPECT_EQ(IdsWith(MainWindowTemplate(), ControlStyle::kTabStop),
            (std::vector<int>{1003, 1002, 1010, 1030, 1032, 1031, 1040, 1012, 1035, 1037, 1036,
                              1041, 1014, 1004, 1005, 1007, 1006, 1000}));
  EXPECT_EQ(IdsWith(MainWindowTemplate(), ControlStyle::kDefaultButton),
            std::vector<int>{kOpenPictureButton});
}

TEST(DialogTemplates, HiddenControlsAreTheEchoesLabelsAndUpDowns) {
  // Each -1 stands for a hidden control without an id, at its place in the template.
  const std::vector<int> hidden = IdsWith(MainWindowTemplate(), ControlStyle::kHidden);
  const std::vector<int> expected = {1030, 1032, 1031, 1035, 1037, 1036, 1026, 1034, 1033, 1011,
                                     1013, -1,   -1,   -1,   1027, -1,   -1,   -1,   1038, 1039};
  EXPECT_EQ(hidden, expected);
  EXPECT_EQ(IdsWith(MainWindowTemplate(), ControlStyle::kDisabled), (std::vector<int>{1011, 1013}));
}

TEST(DialogTemplates, PlacesFollowTheTemplate) {
  struct Case {
    int id;
    platform::DialogRect place;
  };
  const Case cases[] = {{1003, {0, 238, 42, 14}},  {1040, {150, 7, 55, 14}},
                        {1035, {328, 44, 9, 12}},  {1008, {44, 327, 452, 14}},
                        {1009, {61, 57, 15, 14}},  {1017, {272, 7, 39, 14}},
                        {1013, {269, 43, 17, 14}}, {1015, {106, 24, 355, 14}},
                        {1038, {381, 43, 12, 14}}, {1000, {0, 328, 42, 14}}};
  const auto& controls = MainWindowTemplate().controls;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const auto& control) { return control.id == c.id; });
    // Stops the test before `it` is dereferenced when the id is missing.
    ASSERT_NE(it, controls.end());
    EXPECT_EQ(it->place, c.place);
  }
}

TEST(DialogTemplates, BoxesHaveTheirSizesAndADefaultOkButton) {
  struct Case {
    const platform::DialogTemplate& dialog;
    int id;
    int width;
    int height;
    platform::DialogRect ok;
  };
  const Case cases[] = {{AboutBoxTemplate(), 100, 284, 129, {227, 7, 50, 14}},
                        {HelpBoxTemplate(), 129, 244, 97, {198, 71, 38, 19}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.dialog.resourceId, c.id);
    EXPECT_EQ(c.dialog.width, c.width);
    EXPECT_EQ(c.dialog.height, c.height);
    const std::vector<int> defaults = IdsWith(c.dialog, ControlStyle::kDefaultButton);
    // Exactly one default button, and it is OK. This also makes sure that the loop below finds a
    // control to compare, and does not pass by finding none.
    ASSERT_EQ(defaults, std::vector<int>{platform::kDialogOkId});
    for (const auto& control : c.dialog.controls) {
      if (control.id == platform::kDialogOkId) {
        EXPECT_EQ(control.place, c.ok);
      }
    }
  }
  EXPECT_EQ(HelpBoxTemplate().font, platform::DialogFont::kSystem10);
}

}  // namespace
}  // namespace tessivar::ui
