// The main window's size from one run to the next, kept with QSettings as organisation
// "Tessivar", application "Tessivar" (on Linux ~/.config/Tessivar/Tessivar.conf).
#pragma once

#include <QWidget>

namespace tessivar::platform::qt {

// Keeps `window`'s size (its size before it was maximised, and whether it was).
void RememberWindowSize(const QWidget& window);

// Gives `window` the size it had when last remembered, within the screen's room and
// never under its minimum, maximised again when it was; nothing the first time.
void RestoreWindowSize(QWidget& window);

}  // namespace tessivar::platform::qt
