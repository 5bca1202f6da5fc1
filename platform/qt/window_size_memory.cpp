/*
 * Saves and restores the window's normal size and its maximised flag under two shared settings
 * keys.
 */
#include "platform/qt/window_size_memory.h"

#include <QScreen>
#include <QSettings>

namespace tessivar::platform::qt {
namespace {

constexpr char kSizeKey[] = "MainWindow/size";
constexpr char kMaximisedKey[] = "MainWindow/maximised";

}  // namespace

void RememberWindowSize(const QWidget& window) {
  QSettings settings(QStringLiteral("Tessivar"), QStringLiteral("Tessivar"));
  const bool maximised = window.isMaximized();
  // The size of a maximised window would otherwise come back as its normal size.
  settings.setValue(kSizeKey, maximised ? window.normalGeometry().size() : window.size());
  settings.setValue(kMaximisedKey, maximised);
}

void RestoreWindowSize(QWidget& window) {
  QSettings settings(QStringLiteral("Tessivar"), QStringLiteral("Tessivar"));
  QSize size = settings.value(kSizeKey).toSize();
  // A missing entry converts to an invalid size, which ends the first run here.
  if (!size.isValid()) return;
  if (const QScreen* screen = window.screen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  // The minimum is applied after the screen bound, so it wins on a very small screen.
  window.resize(size.expandedTo(window.minimumSize()));
  if (settings.value(kMaximisedKey).toBool()) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  }
}

}  // namespace tessivar::platform::qt
