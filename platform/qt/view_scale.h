// How the picture area maps picture pixels to screen pixels at a zoom factor. Screen
// pixel v shows, and a click on it takes, the picture pixel under its centre, on either
// axis; zoomed out, each screen pixel also stands for the block of picture pixels it
// covers, so that one-pixel marks in that block can still be shown.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace tessivar::platform::qt {

// The zoom steps of zoom in and out; fitting may fall between them.
inline constexpr std::array kZoomSteps = {
    1.0 / 32, 1.0 / 24, 1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3,
    1.0,      1.5,      2.0,      3.0,      4.0,     6.0,     8.0,     12.0,    16.0};
inline constexpr double kMinZoom = kZoomSteps.front();
inline constexpr double kMaxZoom = kZoomSteps.back();

struct ViewScale {
  // Screen pixels per picture pixel, within kMinZoom to kMaxZoom.
  double zoom = 1.0;

  // The picture coordinate under the centre of screen coordinate `view` (same axis); it
  // may lie outside the picture.
  int PictureAt(int view) const { return static_cast<int>(std::floor((view + 0.5) / zoom)); }
  // How many screen pixels show a picture `length` pixels long: those whose centre lies
  // on the picture, at least one.
  int ViewLength(int length) const {
    return std::max(1, static_cast<int>(std::ceil(length * zoom - 0.5)));
  }
  // The screen coordinate whose centre lies on picture coordinate `picture`, or the
  // nearest one when zoomed out so far that none does.
  int ViewOf(int picture) const;
  // The picture coordinates screen coordinate `view` covers: from BlockBegin up to but
  // not including BlockEnd. Zoomed in, only the one under its centre.
  int BlockBegin(int view) const {
    return zoom >= 1.0 ? PictureAt(view) : static_cast<int>(std::floor(view / zoom));
  }
  int BlockEnd(int view) const {
    return zoom >= 1.0 ? PictureAt(view) + 1 : static_cast<int>(std::ceil((view + 1) / zoom));
  }
};

inline int ViewScale::ViewOf(int picture) const {
  const int around = static_cast<int>(std::floor((picture + 0.5) * zoom));
  // Zoomed out, the screen pixel around the picture pixel's centre may take a neighbour;
  // one next to it may take the pixel itself, else the one taking the nearest pixel wins
  // (on a tie, the later one).
  int best = around - 1;
  for (const int view : {around - 1, around, around + 1}) {
    const int distance = std::abs(PictureAt(view) - picture);
    if (distance == 0) return view;
    if (distance <= std::abs(PictureAt(best) - picture)) best = view;
  }
  return best;
}

// The next step above and below `zoom`, or `zoom` itself at the end of the steps.
inline double ZoomedIn(double zoom) {
  for (const double step : kZoomSteps) {
    if (step > zoom * (1 + 1e-9)) return step;
  }
  return std::min(zoom, kMaxZoom);
}
inline double ZoomedOut(double zoom) {
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
    if (*it < zoom * (1 - 1e-9)) return *it;
  }
  return std::max(zoom, kMinZoom);
}

// The largest zoom at which a width x height picture fits a room of the given size.
inline double FitZoom(int width, int height, int roomWidth, int roomHeight) {
  if (width <= 0 || height <= 0) return 1.0;
  const double zoom =
      std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

}  // namespace tessivar::platform::qt
