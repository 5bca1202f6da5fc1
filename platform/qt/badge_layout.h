// Where the overlay's number badges go at one zoom: beside each object's box (right of
// it, else left, above or below), never over an object's box nor another badge, so the
// grain being judged stays in sight. An object without room there gets no badge.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/grain_view.h"

namespace tessivar::platform::qt {

struct Badge {
  std::size_t object = 0;
  QRect place;  // area coordinates
  QString text;
};

// Room between an object's box and the box the overlay draws around it, in screen pixels.
inline constexpr int kBoxMargin = 2;

// The badges of `objects` (indices of `results`, ascending: lower numbers get the first
// choice of room) within `region` of the area, whose whole picture is `bounds`. `toView`
// maps an object's box to area coordinates; `label` gives an object's label.
std::vector<Badge> LayOutBadges(const GrainResults& results,
                                const std::vector<std::uint32_t>& objects,
                                const std::function<QRect(const core::ObjectBox&)>& toView,
                                const std::function<QString(std::size_t)>& label,
                                const QFontMetrics& metrics, QRect region, QRect bounds);

}  // namespace tessivar::platform::qt
