// Grain-by-grain analysis: the grain pixels of the picture as loaded are split into
// 8-connected objects, each object is sorted (grain, edge, speck, cluster), and the
// sample's figures follow from the grains alone. It reads pixels and settings only, so
// its figures depend on nothing the window has drawn or the order of the picks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/color_settings.h"
#include "core/color_word.h"

namespace tessivar::core {

// Read-only row-major pixels (top row first), e.g. the picture as loaded.
struct PixelView {
  std::span<const ColorWord> pixels;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Why an object counts or is left out.
enum class ObjectStatus {
  kGrain,    // a whole grain of about the sample's usual size
  kEdge,     // touches the picture's first or last row or column (border, cut-off grain)
  kSpeck,    // far smaller than the usual grain (dust, fragment)
  kCluster,  // far larger than the usual grain (touching grains)
};

// Whether the analysis writes one label per pixel (GrainAnalysis::labels).
enum class LabelPixels { kYes, kNo };

// Whether objects of touching grains are split into one object per grain.
enum class SplitTouching { kYes, kNo };

struct GrainOptions {
  // Objects under speckFactor x the reference area are specks.
  double speckFactor = 0.2;
  // Objects over clusterFactor x the reference area are clusters.
  double clusterFactor = 1.8;
  // Objects under this many pixels are specks whatever the reference area.
  std::int64_t minGrainArea = 0;
  // A grain whose chalk share reaches this fraction (0-1) is chalky.
  double chalkyShare = 0.01;
  // Dots per inch of the picture, for lengths in mm; none when unknown.
  std::optional<double> dotsPerInch{};
  // Without labels (for figures alone) the analysis needs one bit per pixel, not 32.
  LabelPixels labelPixels = LabelPixels::kYes;
  // Without the split, touching grains stay one object, as a grain or a cluster.
  SplitTouching splitTouching = SplitTouching::kYes;
};

// A half-open box of picture coordinates: left <= x < right, top <= y < bottom.
struct ObjectBox {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct GrainObject {
  std::int32_t number = 0;  // from 1, in the order of the objects' first pixels
  ObjectStatus status = ObjectStatus::kGrain;
  std::int32_t x = 0;  // the first pixel: topmost row, leftmost in it
  std::int32_t y = 0;
  ObjectBox box;
  std::int64_t area = 0;       // pixels
  std::int64_t chalkArea = 0;  // chalk pixels among them
  double chalkShare = 0.0;     // chalkArea / area, 0-1
  bool chalky = false;         // grains only
  double length = 0.0;         // pixels, along the principal axis
  double width = 0.0;          // pixels, across it
  std::optional<double> lengthMm;
  std::optional<double> widthMm;
  std::int32_t estimatedGrains = 0;  // clusters: round(area / reference area)
  std::int32_t group = 0;            // the split object it is a part of, from 1; 0 for none
};

// The sample's figures; the ratios are absent when there is no grain to divide by.
struct SampleFigures {
  std::int64_t grains = 0;
  std::int64_t chalkyGrains = 0;
  std::optional<double> chalkyGrainRate;   // %, chalky grains per 100 grains
  std::optional<double> chalkSize;         // %, mean chalk share of the chalky grains
  std::optional<double> chalkinessDegree;  // %, rate x size / 100
  std::optional<double> areaChalkiness;    // %, all grains' chalk area over their area
  std::optional<double> meanLength;        // pixels
  std::optional<double> meanWidth;         // pixels
  std::optional<double> meanRatio;         // mean of the grains' length / width
  std::optional<double> meanLengthMm;
  std::optional<double> meanWidthMm;
  std::int64_t edgeObjects = 0;
  std::int64_t specks = 0;
  std::int64_t clusters = 0;
  std::int64_t clusterGrains = 0;     // the clusters' estimated grains, summed
  std::int64_t referenceArea = 0;     // pixels; 0 when no object qualified
  std::optional<double> dotsPerInch;  // the resolution the lengths in mm come from
  std::int64_t splitGrains = 0;       // grains that are parts of split objects
};

struct SplitPixel {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// One object of touching grains split into parts, for drawing: the parts' numbers and
// the pixels on the lines between them.
struct SplitGroup {
  std::int32_t group = 0;           // GrainObject::group of its parts
  ObjectBox box;                    // the box of the object before the split
  std::vector<std::int32_t> parts;  // their object numbers, in the order of their first pixels
  std::vector<SplitPixel> line;  // parts' pixels with a 4-neighbour in another part, raster order
};

struct GrainAnalysis {
  std::vector<GrainObject> objects;  // by number: objects[i].number == i + 1
  SampleFigures sample;
  // The object number of every pixel (0 for background), row-major, for outlines;
  // empty when the options asked for no labels.
  std::vector<std::uint32_t> labels;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<SplitGroup> splitGroups;  // by group: splitGroups[i].group == i + 1
};

// Analyses `picture` with the settings in force. Nothing when the memory cannot be had.
std::optional<GrainAnalysis> AnalyzeGrains(PixelView picture, const BackgroundSetting& background,
                                           std::int32_t tolerance, const ChalkSetting& chalk,
                                           const GrainOptions& options = {});

// The same, with the labels written into `spareLabels` when it holds enough memory (the
// labels of an earlier analysis), which spares a batch of pictures a fresh, zeroed
// allocation each.
std::optional<GrainAnalysis> AnalyzeGrains(PixelView picture, const BackgroundSetting& background,
                                           std::int32_t tolerance, const ChalkSetting& chalk,
                                           const GrainOptions& options,
                                           std::vector<std::uint32_t> spareLabels);

}  // namespace tessivar::core
