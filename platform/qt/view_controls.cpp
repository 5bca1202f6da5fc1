/*
 * Joins keys, zoom bar, overlay switch and grain table to one picture scroller through Qt signals.
 * Requests run from the controls to the scroller or its area, and the resulting zoom runs back to
 * the bar. The controls hold no zoom of their own that must be kept in step.
 */
#include "platform/qt/view_controls.h"

#include <QShortcut>
#include <functional>

#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/zoom_bar.h"

namespace tessivar::platform::qt {
namespace {

void AddShortcut(QWidget& window, const QKeySequence& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(keys, &window);
  // The key works wherever the focus is in this window, not only on one child.
  shortcut->setContext(Qt::WindowShortcut);
  // The window owns the shortcut and is also the connection's context. The actions hold a bare
  // scroller pointer, so the scroller must outlive any key press.
  QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

void AddZoomKeys(QWidget& window, PictureScroller& scroller) {
  PictureScroller* view = &scroller;
  AddShortcut(window, QKeySequence::ZoomIn, [view] { view->ZoomIn(); });
  // Plus without Shift, as most keyboards put it.
  AddShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Equal), [view] { view->ZoomIn(); });
  AddShortcut(window, QKeySequence::ZoomOut, [view] { view->ZoomOut(); });
  AddShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_0), [view] { view->Fit(); });
}

void AddScrollKeys(QWidget& window, PictureScroller& scroller) {
  PictureScroller* view = &scroller;
  for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
    AddShortcut(window, QKeySequence(key), [view, key] { (void)view->ScrollByKey(key); });
  }
}

}  // namespace

// Call it once per window: a second call would register the same keys twice, and Qt then reports
// them as ambiguous instead of activating either.
void ConnectViewControls(QWidget& window, PictureScroller& scroller, ZoomBar* zoomBar,
                         QCheckBox* overlaySwitch) {
  AddZoomKeys(window, scroller);
  AddScrollKeys(window, scroller);
  if (zoomBar != nullptr) {
    PictureScroller* view = &scroller;
    QObject::connect(zoomBar, &ZoomBar::ZoomOutRequested, view, &PictureScroller::ZoomOut);
    QObject::connect(zoomBar, &ZoomBar::ZoomInRequested, view, &PictureScroller::ZoomIn);
    QObject::connect(zoomBar, &ZoomBar::FitRequested, view, &PictureScroller::Fit);
    QObject::connect(zoomBar, &ZoomBar::ActualSizeRequested, view, &PictureScroller::ActualSize);
    // The readout follows the scroller's signal rather than the buttons, so a zoom made by key
    // shows there too.
    QObject::connect(view, &PictureScroller::ZoomChanged, zoomBar, &ZoomBar::ShowZoom);
  }
  if (overlaySwitch != nullptr) {
    PictureArea* area = scroller.Area();
    QObject::connect(overlaySwitch, &QCheckBox::toggled, area, &PictureArea::SetOverlayShown);
  }
}

void ConnectGrainTable(GrainTableWindow& table, PictureScroller& scroller) {
  PictureScroller* view = &scroller;
  // With the scroller as context, the connection ends when either side is destroyed.
  QObject::connect(&table, &GrainTableWindow::ObjectChosen, view, [view](int number, QRect box) {
    view->BringIntoView(box);
    view->Area()->SetHighlight(number);
  });
}

}  // namespace tessivar::platform::qt
