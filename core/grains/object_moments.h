// The area, centre and second central moments of a set of pixel centres, gathered run
// by run, and the principal axis they give. Means and moments are merged with the
// pairwise update (Chan, Golub and LeVeque), which stays exact enough far from the
// origin, unlike raw sums of squares.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tessivar::core::grains {

// The direction of largest spread through the centre: (cos, sin) in picture
// coordinates (y down).
struct PrincipalAxis {
  double centreX = 0.0;
  double centreY = 0.0;
  double cos = 1.0;
  double sin = 0.0;
};

struct ObjectMoments {
  std::int64_t count = 0;
  double meanX = 0.0;
  double meanY = 0.0;
  double sumXX = 0.0;  // sums of squared and crossed deviations from the means
  double sumYY = 0.0;
  double sumXY = 0.0;

  // The pixels start <= x < end of row y.
  static ObjectMoments OfRun(std::int32_t start, std::int32_t end, std::int32_t y);
  void Merge(const ObjectMoments& other);
  // The axis of the larger second moment; the x axis where no direction stands out (a
  // disc, a square, a single pixel).
  PrincipalAxis Axis() const;
};

// The extent of pixel centres along an axis and across it.
struct AxisExtent {
  double minAlong = 0.0;
  double maxAlong = 0.0;
  double minAcross = 0.0;
  double maxAcross = 0.0;
  bool empty = true;

  // Adds the centres of the pixels start <= x < end of row y. The projections are linear
  // in x, so the run's two end pixels hold its extremes.
  void AddRun(const PrincipalAxis& axis, std::int32_t start, std::int32_t end, std::int32_t y);
  // Extent plus one pixel: the pixel centres' spread measured to the pixels' outer edges.
  // Length is the larger of the two by definition: the axis of the larger second moment
  // need not be the longer one (a sprawling object, a cross of a block and a thin line).
  double Length() const { return std::max(AlongExtent(), AcrossExtent()); }
  double Width() const { return std::min(AlongExtent(), AcrossExtent()); }

 private:
  double AlongExtent() const { return empty ? 0.0 : maxAlong - minAlong + 1.0; }
  double AcrossExtent() const { return empty ? 0.0 : maxAcross - minAcross + 1.0; }
};

}  // namespace tessivar::core::grains
