// Draws the grain marks over the picture: chalky grains boxed in a colour of their own,
// left-out objects boxed in another, each number (and a left-out object's reason) on a
// dark badge beside its object, and the highlighted object boxed boldly.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/grain_view.h"
#include "platform/qt/badge_layout.h"

namespace tessivar::platform::qt {

// Colours of the marks.
QColor GrainMarkColor(GrainMarkKind kind);

// The font of the badges, from the area's own.
QFont BadgeFont(QFont font);

// The boxes of `objects` (indices of `results`) and the badges; `toView` maps an object's
// box to area coordinates.
void PaintGrainMarks(QPainter& painter, const GrainResults& results,
                     const std::vector<std::uint32_t>& objects, const std::vector<Badge>& badges,
                     const std::function<QRect(const core::ObjectBox&)>& toView);

// The highlighted object's box, `view` in area coordinates.
void PaintHighlight(QPainter& painter, const QRect& view);
// The area a highlight of the object at `view` paints.
QRect HighlightBounds(const QRect& view);

}  // namespace tessivar::platform::qt
