/*
 * Measures an object from its pixel runs in two rounds. OfRun and Merge gather the moments, from
 * which Axis takes a direction; AxisExtent then needs the runs again, because the axis is known
 * only once all are merged. One extent must be fed with the same axis throughout.
 */
#include "core/grains/object_moments.h"

#include <algorithm>
#include <cmath>

namespace tessivar::core::grains {

// For start 4 and end 7 the mean is 5 and sumXX is 3 * 8 / 12 = 2. One row has no spread in y, so
// sumYY and sumXY stay 0.
ObjectMoments ObjectMoments::OfRun(std::int32_t start, std::int32_t end, std::int32_t y) {
  const auto length = static_cast<double>(end - start);
  ObjectMoments run;
  run.count = end - start;
  run.meanX = (static_cast<double>(start) + static_cast<double>(end) - 1.0) / 2.0;
  run.meanY = static_cast<double>(y);
  // Squared deviations of L consecutive integers from their mean: L (L^2 - 1) / 12.
  run.sumXX = length * (length * length - 1.0) / 12.0;
  return run;
}

void ObjectMoments::Merge(const ObjectMoments& other) {
  // The empty cases also keep n above 0 for the divisions below.
  if (other.count == 0) return;
  if (count == 0) {
    *this = other;
    return;
  }
  const auto a = static_cast<double>(count);
  const auto b = static_cast<double>(other.count);
  const double n = a + b;
  const double dx = other.meanX - meanX;
  const double dy = other.meanY - meanY;
  const double weight = a * b / n;
  sumXX += other.sumXX + dx * dx * weight;
  sumYY += other.sumYY + dy * dy * weight;
  sumXY += other.sumXY + dx * dy * weight;
  meanX += dx * b / n;
  meanY += dy * b / n;
  count += other.count;
}

PrincipalAxis ObjectMoments::Axis() const {
  PrincipalAxis axis;
  axis.centreX = meanX;
  axis.centreY = meanY;
  // Sums of 0 in x, 2 in y and 0 crossed give half of pi, a vertical axis; all zero gives angle 0.
  const double angle = 0.5 * std::atan2(2.0 * sumXY, sumXX - sumYY);
  axis.cos = std::cos(angle);
  axis.sin = std::sin(angle);
  return axis;
}

void AxisExtent::AddRun(const PrincipalAxis& axis, std::int32_t start, std::int32_t end,
                        std::int32_t y) {
  const double dy = static_cast<double>(y) - axis.centreY;
  for (const std::int32_t x : {start, end - 1}) {
    const double dx = static_cast<double>(x) - axis.centreX;
    const double along = dx * axis.cos + dy * axis.sin;
    const double across = -dx * axis.sin + dy * axis.cos;
    // The first point sets both ends, or the initial zeros would count as a point.
    if (empty) {
      minAlong = maxAlong = along;
      minAcross = maxAcross = across;
      empty = false;
    } else {
      minAlong = std::min(minAlong, along);
      maxAlong = std::max(maxAlong, along);
      minAcross = std::min(minAcross, across);
      maxAcross = std::max(maxAcross, across);
    }
  }
}

}  // namespace tessivar::core::grains
