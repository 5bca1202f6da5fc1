// The number badges of the overlay: beside their object, never over an object's box nor
// another badge, the first choice of room going to the lower number.
#include "platform/qt/badge_layout.h"

#include <gtest/gtest.h>

#include <QFont>

#include "tests/platform/listed_results.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::ListedObject;
using window_testing::ListedResults;

QRect ViewOf(const core::ObjectBox& box) {
  return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

QRect Drawn(const core::ObjectBox& box) {
  return ViewOf(box).adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
}

std::vector<Badge> LayOut(const ListedResults& results, QRect region) {
  std::vector<std::uint32_t> all(results.ObjectCount());
  for (std::uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  QFont font;
  font.setPixelSize(11);
  return LayOutBadges(
      results, all, ViewOf, [](std::size_t object) { return QString::number(object + 1); },
      QFontMetrics(font), region, region);
}

TEST(BadgeLayout, ABadgeGoesBesideItsObjectRightOfItFirst) {
  const ListedResults results(std::vector<ListedObject>{{{100, 100, 140, 120}}});
  const std::vector<Badge> badges = LayOut(results, QRect(0, 0, 400, 300));
  ASSERT_EQ(badges.size(), 1u);
  const QRect drawn = Drawn({100, 100, 140, 120});
  EXPECT_FALSE(badges[0].place.intersects(drawn));
  EXPECT_EQ(badges[0].place.left(), drawn.right() + 2);
  EXPECT_EQ(badges[0].place.center().y(), drawn.center().y());
  EXPECT_EQ(badges[0].text, QStringLiteral("1"));
}

TEST(BadgeLayout, BadgesCoverNoObjectAndNoOtherBadgeAndOnlyThoseWithRoomGetOne) {
  // Rows of small grains close together, and one walled in by four others: its sides
  // have no room, so it gets no badge.
  std::vector<ListedObject> objects;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 10; ++column) {
      objects.push_back({{20 + column * 38, 20 + row * 30, 32 + column * 38, 28 + row * 30}});
    }
  }
  const core::ObjectBox walled{500, 200, 520, 210};
  objects.push_back({walled});
  for (const core::ObjectBox& wall :
       {core::ObjectBox{460, 196, 497, 214}, core::ObjectBox{523, 196, 560, 214},
        core::ObjectBox{496, 180, 524, 197}, core::ObjectBox{496, 213, 524, 230}}) {
    objects.push_back({wall});
  }
  const ListedResults results(objects);
  const QRect region(0, 0, 600, 300);
  const std::vector<Badge> badges = LayOut(results, region);
  std::vector<bool> badged(objects.size(), false);
  for (std::size_t i = 0; i < badges.size(); ++i) {
    const Badge& badge = badges[i];
    badged[badge.object] = true;
    EXPECT_TRUE(region.contains(badge.place));
    for (const ListedObject& object : objects) {
      EXPECT_FALSE(badge.place.intersects(Drawn(object.box))) << badge.object;
    }
    for (std::size_t j = i + 1; j < badges.size(); ++j) {
      EXPECT_FALSE(badge.place.intersects(badges[j].place))
          << badge.object << " " << badges[j].object;
    }
    // Beside its own object: touching the space two pixels round its drawn box.
    EXPECT_TRUE(badge.place.intersects(Drawn(objects[badge.object].box).adjusted(-2, -2, 2, 2)));
  }
  EXPECT_FALSE(badged[60]);
  // The first of each row of grains has room left of it at least.
  for (std::size_t row = 0; row < 6; ++row) EXPECT_TRUE(badged[row * 10]) << row;
}

}  // namespace
}  // namespace tessivar::platform::qt
