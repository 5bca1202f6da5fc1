// Draws the grain marks over the picture: chalky grains boxed in a colour of their own,
// left-out objects boxed in another with their reason, each number where the zoomed
// object has room for it, and the highlighted object boxed boldly.
#pragma once

#include <QPainter>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/grain_view.h"

namespace tessivar::platform::qt {

// Colours of the marks, also those of the grain table's status cells.
QColor GrainMarkColor(GrainMarkKind kind);

// `toView` maps an object's box to area coordinates; only what may reach `damaged` is
// drawn. With `marksShown` false only the highlight is drawn.
void PaintGrainOverlay(QPainter& painter, const std::vector<GrainOverlayItem>& items,
                       std::int32_t highlight, bool marksShown, const QRect& damaged,
                       const std::function<QRect(const core::ObjectBox&)>& toView);

}  // namespace tessivar::platform::qt
