/*
 * Runs the analysis as a fixed chain: label the objects, derive a reference area from them,
 * classify them against it, split touching grains if asked, then compute the sample's figures. The
 * object list and labels are built up inside one result that the steps share. A split returns its
 * own reference area, which replaces the first one in the figures.
 */
#include "core/grains/grain_analysis.h"

#include <new>
#include <utility>

#include "core/grains/grain_labelling.h"
#include "core/grains/object_status.h"
#include "core/grains/row_bits.h"
#include "core/grains/sample_figures.h"
#include "core/grains/split_touching_grains.h"

namespace tessivar::core {

std::optional<GrainAnalysis> AnalyzeGrains(PixelView picture, const BackgroundSetting& background,
                                           std::int32_t tolerance, const ChalkSetting& chalk,
                                           const GrainOptions& options) {
  return AnalyzeGrains(picture, background, tolerance, chalk, options, {});
}

std::optional<GrainAnalysis> AnalyzeGrains(PixelView picture, const BackgroundSetting& background,
                                           std::int32_t tolerance, const ChalkSetting& chalk,
                                           const GrainOptions& options,
                                           std::vector<std::uint32_t> spareLabels) {
  // Signs are tested first because the casts wrap: -1 by -1 would multiply to 1 and match a single
  // pixel.
  if (picture.width < 0 || picture.height < 0 ||
      picture.pixels.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
    return std::nullopt;
  }
  // The one place where running out of memory in the analysis becomes an outcome.
  try {
    GrainAnalysis analysis;
    analysis.width = picture.width;
    analysis.height = picture.height;
    // Moved in before labelling, so that LabelObjects receives the earlier buffer to write into.
    analysis.labels = std::move(spareLabels);
    const grains::RowClassifier classifier(background, tolerance, chalk);
    analysis.objects =
        grains::LabelObjects(picture, classifier, options.labelPixels, analysis.labels);
    std::int64_t reference = grains::ReferenceArea(analysis.objects, picture.width, picture.height,
                                                   options.minGrainArea);
    grains::ClassifyObjects(analysis.objects, picture.width, picture.height, reference, options);
    if (options.splitTouching == SplitTouching::kYes) {
      reference = grains::SplitTouchingGrains(picture, classifier, options, reference, analysis);
    }
    analysis.sample = grains::SampleFiguresOf(analysis.objects, reference);
    // Zero, a negative value or NaN fails this test, and the sample then keeps what
    // SampleFiguresOf left.
    if (options.dotsPerInch && *options.dotsPerInch > 0) {
      analysis.sample.dotsPerInch = options.dotsPerInch;
    }
    return analysis;
  } catch (const std::bad_alloc&) {
    // The partial result is already destroyed here, together with the label buffer moved into it.
    return std::nullopt;
  }
}

}  // namespace tessivar::core
