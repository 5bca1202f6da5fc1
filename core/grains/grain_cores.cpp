#include "core/grains/grain_cores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/grains/deepest_first.h"
#include "core/grains/pixel_forest.h"

namespace tessivar::core::grains {
namespace {

// The sweep: pixels taken deepest first, so each component's root is its deepest pixel.
// Where two components meet, the one whose root came later ends there: its dynamics is
// its depth less the level of the meeting pixel.
class CoreSweep {
 public:
  CoreSweep(std::span<const std::int32_t> squared, std::int32_t width,
            const CoreThresholds& thresholds)
      : squared_(squared),
        offsets_(NeighbourOffsets(width)),
        thresholds_(thresholds),
        forest_(squared.size()) {}

  // Takes pixel p, `level` deep.
  void Take(std::uint32_t p, double level) {
    forest_.Add(p);
    std::uint32_t mine = p;
    bool joined = false;
    for (const std::ptrdiff_t offset : offsets_) {
      const auto q = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(p) + offset);
      if (!forest_.Added(q)) continue;
      std::uint32_t earlier = forest_.Root(q);
      if (earlier == mine) continue;
      std::uint32_t later = mine;
      if (ComesFirst(squared_, later, earlier)) std::swap(earlier, later);
      if (joined) End(later, level);
      forest_.Hang(later, earlier);
      mine = earlier;
      joined = true;
    }
    if (!joined && level >= thresholds_.depth) deep_.push_back(p);
  }

  // Below the least depth no core is born. Once every deep component but the deepest is
  // sure to reach `enough` wherever it ends, they are all cores and the sweep may stop.
  bool Settled(double level) {
    if (level >= thresholds_.depth) return false;
    if (deep_.size() <= 1) return true;
    for (std::size_t i = 1; i < deep_.size(); ++i) {
      if (DepthOf(deep_[i]) - level < thresholds_.enough) return false;
    }
    // End() takes each out of deep_, so from the last one back.
    while (deep_.size() > 1) End(deep_.back(), level);
    return true;
  }

  std::vector<GrainCore> Cores(std::uint32_t deepest) {
    if (DepthOf(deepest) >= thresholds_.depth) {
      cores_.push_back({deepest, DepthOf(deepest), std::numeric_limits<double>::infinity()});
    }
    std::stable_sort(cores_.begin(), cores_.end(), [&](const GrainCore& a, const GrainCore& b) {
      if (a.dynamics != b.dynamics) return a.dynamics > b.dynamics;
      return ComesFirst(squared_, a.pixel, b.pixel);
    });
    return std::move(cores_);
  }

  double DepthOf(std::uint32_t p) const { return std::sqrt(static_cast<double>(squared_[p])); }

 private:
  // The component of root `later` ends at `level`.
  void End(std::uint32_t later, double level) {
    const double depth = DepthOf(later);
    if (depth < thresholds_.depth) return;
    // deep_ is in the order of birth, deepest first, so the sweep keeps it sorted.
    deep_.erase(std::find(deep_.begin(), deep_.end(), later));
    const double dynamics = depth - level;
    if (dynamics > 0 && dynamics >= thresholds_.dynamics)
      cores_.push_back({later, depth, dynamics});
  }

  std::span<const std::int32_t> squared_;
  std::array<std::ptrdiff_t, 8> offsets_;
  CoreThresholds thresholds_;
  PixelForest forest_;
  std::vector<std::uint32_t> deep_;  // roots of the components at least as deep as a core
  std::vector<GrainCore> cores_;
};

}  // namespace

std::vector<GrainCore> FindCores(std::span<const std::uint32_t> order,
                                 std::span<const std::int32_t> squared, std::int32_t width,
                                 const CoreThresholds& thresholds) {
  if (order.empty()) return {};
  CoreSweep sweep(squared, width, thresholds);
  std::int32_t levelOf = -1;
  double level = 0.0;
  for (const std::uint32_t p : order) {
    // Each level is looked at once, before its first pixel.
    if (squared[p] != levelOf) {
      levelOf = squared[p];
      level = sweep.DepthOf(p);
      if (sweep.Settled(level)) break;
    }
    sweep.Take(p, level);
  }
  return sweep.Cores(order.front());
}

}  // namespace tessivar::core::grains
