/*
 * Builds the program icon, pixmaps and cursors from Qt resources, each public function registering
 * those resources through EnsureArtwork before it opens a path.
 */
#include "platform/qt/artwork.h"

#include <QStringLiteral>

// The resource initialiser lives in the global namespace; calling it keeps the
// artwork linked into every program that uses the window.
static void InitArtwork() {
  Q_INIT_RESOURCE(tessivar);
}

namespace tessivar::platform::qt {
namespace {

constexpr int kProgramIconId = 128;
constexpr int kBannerBitmapId = 130;

void EnsureArtwork() {
  // The static's initialiser runs once, on the first call, even with several threads; later calls
  // skip it.
  static const bool loaded = [] {
    InitArtwork();
    return true;
  }();
  (void)loaded;
}

}  // namespace

QIcon ProgramIcon() {
  EnsureArtwork();
  QIcon icon;
  // Two sizes let Qt pick a drawn 16-pixel image instead of scaling the larger one down.
  icon.addFile(QStringLiteral(":/tessivar/icons/program-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/tessivar/icons/program-16.png"), QSize(16, 16));
  return icon;
}

QPixmap ResourcePixmap(int resourceId) {
  EnsureArtwork();
  switch (resourceId) {
    case kProgramIconId:
      return QPixmap(QStringLiteral(":/tessivar/icons/program-32.png"));
    case kBannerBitmapId:
      return QPixmap(QStringLiteral(":/tessivar/bitmaps/banner.bmp"));
    default:
      // An unknown id gives a null pixmap, which isNull() reports.
      return QPixmap();
  }
}

QCursor CursorOf(CursorShape shape) {
  EnsureArtwork();
  switch (shape) {
    case CursorShape::kArrow:
      return QCursor(Qt::ArrowCursor);
    case CursorShape::kWait:
      return QCursor(Qt::WaitCursor);
    case CursorShape::kBackgroundPick:
      return QCursor(QPixmap(QStringLiteral(":/tessivar/cursors/background-pick.png")),
                     kPickHotSpotX, kPickHotSpotY);
    case CursorShape::kChalkPick:
      return QCursor(QPixmap(QStringLiteral(":/tessivar/cursors/chalk-pick.png")), kPickHotSpotX,
                     kPickHotSpotY);
  }
  // Reached only by a value outside the enumeration: every enumerator returns above.
  return QCursor(Qt::ArrowCursor);
}

}  // namespace tessivar::platform::qt
