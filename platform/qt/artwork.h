// The program's icon, pick cursors and banner, loaded from the Qt resources by their
// resource ids.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "platform/platform_services.h"

namespace tessivar::platform::qt {

// Hot spot of both pick cursors: the fingertip.
inline constexpr int kPickHotSpotX = 12;
inline constexpr int kPickHotSpotY = 1;

// The program icon, 32 x 32 and 16 x 16.
QIcon ProgramIcon();
// A bitmap or icon resource by id (130 the banner, 128 the icon); null when unknown.
QPixmap ResourcePixmap(int resourceId);
QCursor CursorOf(CursorShape shape);

}  // namespace tessivar::platform::qt
