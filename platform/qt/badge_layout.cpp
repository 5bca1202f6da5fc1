#include "platform/qt/badge_layout.h"

#include <algorithm>
#include <array>

namespace tessivar::platform::qt {
namespace {

// One bit a screen pixel of a region: taken by an object's box or a badge.
class TakenPixels {
 public:
  explicit TakenPixels(QRect region)
      : region_(region),
        words_((std::max(region.width(), 0) + 63) / 64),
        bits_(static_cast<std::size_t>(words_) *
                  static_cast<std::size_t>(std::max(region.height(), 0)),
              0) {}

  bool Free(const QRect& rect) const {
    bool free = true;
    Visit(rect, [this, &free](std::size_t word, std::uint64_t mask) {
      free = free && (bits_[word] & mask) == 0;
    });
    return free;
  }
  void Take(const QRect& rect) {
    Visit(rect, [this](std::size_t word, std::uint64_t mask) { bits_[word] |= mask; });
  }

 private:
  // Calls `act` with each word the part of `rect` in the region covers, and the bits of
  // it that lie in `rect`.
  template <typename Act>
  void Visit(const QRect& rect, Act act) const {
    const QRect part = (rect & region_).translated(-region_.topLeft());
    if (part.isEmpty()) return;
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(words_);
      for (int word = part.left() / 64; word <= part.right() / 64; ++word) {
        const int from = std::max(part.left() - word * 64, 0);
        const int to = std::min(part.right() - word * 64, 63);
        const std::uint64_t upTo =
            to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
        act(row + static_cast<std::size_t>(word), upTo & ~((std::uint64_t{1} << from) - 1));
      }
    }
  }

  QRect region_;
  int words_;
  std::vector<std::uint64_t> bits_;
};

// The places tried for a badge of `size` beside `drawn`, the box the overlay draws, in
// order: right, left, above, below, each a pixel clear of it.
std::array<QRect, 4> PlacesBeside(const QRect& drawn, QSize size) {
  const int gap = 2;
  const int middleY = drawn.center().y() - size.height() / 2;
  const int middleX = drawn.center().x() - size.width() / 2;
  return {QRect(QPoint(drawn.right() + gap, middleY), size),
          QRect(QPoint(drawn.left() - gap - size.width() + 1, middleY), size),
          QRect(QPoint(middleX, drawn.top() - gap - size.height() + 1), size),
          QRect(QPoint(middleX, drawn.bottom() + gap), size)};
}

}  // namespace

std::vector<Badge> LayOutBadges(const GrainResults& results,
                                const std::vector<std::uint32_t>& objects,
                                const std::function<QRect(const core::ObjectBox&)>& toView,
                                const std::function<QString(std::size_t)>& label,
                                const QFontMetrics& metrics, QRect region, QRect bounds) {
  TakenPixels taken(region);
  // Every object's box first, so no badge covers a grain that comes later.
  for (const std::uint32_t object : objects) {
    taken.Take(toView(results.MarkOf(object).box)
                   .adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin));
  }
  // The smallest badge there is, one digit: where even it has no room, no label need be
  // made and measured, which is most objects of a crowded picture zoomed out.
  const QSize smallest(metrics.horizontalAdvance(QLatin1Char('0')) + 4, metrics.height());
  const auto fits = [&](const QRect& place) {
    return bounds.contains(place) && region.contains(place) && taken.Free(place);
  };
  std::vector<Badge> badges;
  for (const std::uint32_t object : objects) {
    const QRect drawn = toView(results.MarkOf(object).box)
                            .adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
    const std::array<QRect, 4> least = PlacesBeside(drawn, smallest);
    if (std::none_of(least.begin(), least.end(), fits)) continue;
    QString text = label(object);
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height());
    for (const QRect& place : PlacesBeside(drawn, size)) {
      if (!fits(place)) continue;
      taken.Take(place);
      badges.push_back({object, place, std::move(text)});
      break;
    }
  }
  return badges;
}

}  // namespace tessivar::platform::qt
