/*
 * Runs the grain analysis on test pictures with fixed settings, and labels the same pictures
 * independently by a plain flood fill. The row form of the analysis draws its canvas and hands it
 * to the canvas form, which unwraps the optional result. The flood fill gathers one object's
 * pixels at a time, then passes them on to be measured for length and width, so the list is never
 * empty there.
 */
#include "tests/core/grains/grain_test_support.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>

#include "core/pixel_classes.h"
#include "tests/support/ascii_canvas.h"

namespace tessivar::core::grains::testing {
namespace {

struct Pixel {
  std::int32_t x, y;
};

// Length and width from the definition: the principal axis of the second central
// moments summed pixel by pixel, and the extent of every pixel centre along and across.
void MeasureShape(const std::vector<Pixel>& pixels, ReferenceObject& object) {
  double mx = 0, my = 0;
  for (const Pixel& p : pixels) {
    mx += p.x;
    my += p.y;
  }
  const auto n = static_cast<double>(pixels.size());
  mx /= n;
  my /= n;
  double sxx = 0, syy = 0, sxy = 0;
  for (const Pixel& p : pixels) {
    sxx += (p.x - mx) * (p.x - mx);
    syy += (p.y - my) * (p.y - my);
    sxy += (p.x - mx) * (p.y - my);
  }
  // Half the atan2 is the direction of greatest spread. For a square both arguments are 0, the
  // angle is 0 and the axes stay x and y.
  const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
  const double c = std::cos(angle), s = std::sin(angle);
  double lo = 1e300, hi = -1e300, lo2 = 1e300, hi2 = -1e300;
  for (const Pixel& p : pixels) {
    const double u = (p.x - mx) * c + (p.y - my) * s;
    const double v = -(p.x - mx) * s + (p.y - my) * c;
    lo = std::min(lo, u);
    hi = std::max(hi, u);
    lo2 = std::min(lo2, v);
    hi2 = std::max(hi2, v);
  }
  // Extents run between pixel centres, so 1 is added: ten pixels in a row span 9 and measure 10.
  object.length = hi - lo + 1;
  object.width = hi2 - lo2 + 1;
}

}  // namespace

GrainOptions Unsplit() {
  GrainOptions options;
  options.splitTouching = SplitTouching::kNo;
  return options;
}

PixelView ViewOf(const PictureCanvas& canvas) {
  return {canvas.Pixels(), canvas.Width(), canvas.Height()};
}

GrainAnalysis Analyze(const PictureCanvas& canvas, const GrainOptions& options) {
  std::optional<GrainAnalysis> analysis =
      AnalyzeGrains(ViewOf(canvas), kBlack, kTolerance, kChalk200, options);
  assert(analysis);
  return std::move(*analysis);
}

GrainAnalysis Analyze(const std::vector<std::string>& rows, const GrainOptions& options) {
  return Analyze(tessivar::testing::AsciiCanvas(rows), options);
}

ReferenceLabelling FloodFill(const PictureCanvas& canvas, const BackgroundSetting& background,
                             std::int32_t tolerance, const ChalkSetting& chalk) {
  const std::int32_t w = canvas.Width(), h = canvas.Height();
  ReferenceLabelling result;
  result.labels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  // The bounds test comes first because the neighbour loop asks about positions such as x = -1 or
  // x = w.
  const auto grain = [&](std::int32_t x, std::int32_t y) {
    return canvas.Contains(x, y) && IsGrainColor(canvas.Get(x, y), background, tolerance);
  };
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      if (!grain(x, y) || result.labels[canvas.Index(x, y)] != 0) continue;
      // Numbers start at 1 because 0 marks unlabelled pixels; label k belongs to objects[k - 1].
      const auto number = static_cast<std::uint32_t>(result.objects.size() + 1);
      ReferenceObject object{x, y, 0, 0, {x, y, x + 1, y + 1}, 0, 0};
      std::vector<Pixel> pixels;
      std::deque<Pixel> queue{{x, y}};
      result.labels[canvas.Index(x, y)] = number;
      while (!queue.empty()) {
        const Pixel p = queue.front();
        queue.pop_front();
        pixels.push_back(p);
        ++object.area;
        object.chalkArea += IsChalkColor(canvas.Get(p.x, p.y), chalk);
        // Right and bottom are exclusive, hence the + 1.
        object.box = {std::min(object.box.left, p.x), std::min(object.box.top, p.y),
                      std::max(object.box.right, p.x + 1), std::max(object.box.bottom, p.y + 1)};
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
          for (std::int32_t dx = -1; dx <= 1; ++dx) {
            const std::int32_t nx = p.x + dx, ny = p.y + dy;
            if (grain(nx, ny) && result.labels[canvas.Index(nx, ny)] == 0) {
              // Labelled on queuing, not on removal; otherwise a pixel reached from two neighbours
              // would be queued and counted twice.
              result.labels[canvas.Index(nx, ny)] = number;
              queue.push_back({nx, ny});
            }
          }
        }
      }
      MeasureShape(pixels, object);
      result.objects.push_back(object);
    }
  }
  return result;
}

}  // namespace tessivar::core::grains::testing
