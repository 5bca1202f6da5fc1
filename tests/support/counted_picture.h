// A small picture whose counts are worked out by hand, so that the tool and window
// suites have figures that do not come from the core they check.
//
// 24 x 18 pixels; the interior (four pixels in from every edge) is x in [4, 20), y in
// [4, 14): 160 pixels. The background is (0, 0, 90) as red, green, blue. A grey grain
// block (100, 100, 100) covers x in [6, 18), y in [5, 13): 96 pixels, all inside the
// interior. In the block, at least three pixels from its edge (a grain outline is two
// pixels deep, so no cyan mark reaches them):
//   chalk  (250, 200, 150) at x in [9, 12),  y in [8, 10): 6 pixels,
//   mirror (150, 200, 250) at x in [13, 15), y in [8, 10): 4 pixels,
//   white  (255, 255, 255) at x = 9, 10 on y = 10:         2 pixels.
//
// Every mark lands on a pixel of its own class and leaves it there (cyan stays grain,
// white stays chalk), so a run counts the pixels as drawn:
//   reset background (black): blue 90 is grain, so all 160 interior pixels are grain;
//   background (0, 0, 90): only the block, 96;
//   thresholds 159 (Open picture): white only, 2 (chalk and mirror have a byte of 150);
//   chalk (250, 200, 150): chalk and white, 8;
//   chalk (150, 200, 250): mirror and white, 6;
//   chalk (255, 255, 255): white, 2.
#pragma once

#include <cstdint>

#include "core/color_word.h"
#include "core/picture_canvas.h"
#include "core/seed_search.h"

namespace tessivar::testing {

inline constexpr core::ColorWord kCountedBackground = core::MakeColorWord(0, 0, 90);
inline constexpr core::ColorWord kCountedChalk = core::MakeColorWord(250, 200, 150);
inline constexpr core::ColorWord kCountedMirror = core::MakeColorWord(150, 200, 250);

// Pixels of each kind, in picture coordinates (x, y).
inline constexpr core::PicturePoint kCountedBackgroundPixel{2, 2};
inline constexpr core::PicturePoint kCountedChalkPixel{10, 8};
inline constexpr core::PicturePoint kCountedMirrorPixel{13, 9};

inline core::PictureCanvas CountedPicture() {
  core::PictureCanvas canvas = *core::PictureCanvas::Create(24, 18, kCountedBackground);
  const auto fill = [&canvas](std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, core::ColorWord color) {
    for (std::int32_t y = top; y < bottom; ++y) {
      for (std::int32_t x = left; x < right; ++x) canvas.Set(x, y, color);
    }
  };
  fill(6, 5, 18, 13, core::MakeColorWord(100, 100, 100));
  fill(9, 8, 12, 10, kCountedChalk);
  fill(13, 8, 15, 10, kCountedMirror);
  fill(9, 10, 11, 11, core::kWhiteMark);
  return canvas;
}

}  // namespace tessivar::testing
