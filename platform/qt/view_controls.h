// Wires the view's controls to the picture scroller: the zoom bar, the overlay switch,
// and the window's keys for zooming (Ctrl + plus, minus, 0) and scrolling (arrows, Page
// Up and Down, Home and End). A focused edit field keeps the keys it uses itself.
#pragma once

#include <QCheckBox>
#include <QWidget>

namespace tessivar::platform::qt {

class GrainTableWindow;
class PictureScroller;
class ZoomBar;

// `zoomBar` and `overlaySwitch` may be null.
void ConnectViewControls(QWidget& window, PictureScroller& scroller, ZoomBar* zoomBar,
                         QCheckBox* overlaySwitch);

// Choosing a row of the grain table brings its object into view and highlights it.
void ConnectGrainTable(GrainTableWindow& table, PictureScroller& scroller);

}  // namespace tessivar::platform::qt
