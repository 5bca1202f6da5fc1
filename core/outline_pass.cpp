#include "core/outline_pass.h"

namespace tessivar::core {
namespace {

template <class PixelClass>
PassOutcome RunPass(PictureCanvas& canvas, MarkList& list, const PixelClass& inClass,
                    ColorWord markColor, BandRunner* bands) {
  if (!list.Empty()) RestoreMarks(list, canvas, bands);
  // A mark colour outside its own class (a grain background under which cyan is
  // background) lets early marks change later tests, so only the literal scan is right.
  // Components that are not bytes can only come from hand-edited echoes; they take the
  // literal scan too.
  const bool stripsAgree = inClass(markColor) && inClass.HasByteParameters();
  const std::optional<PassOutcome> fast =
      stripsAgree ? StripOutline(canvas, list, inClass, markColor, StripVisit::kBuckets, bands)
                  : std::nullopt;
  const PassOutcome outcome = fast ? *fast : SequentialOutline(canvas, list, inClass, markColor);
  list.ReleaseIndex();
  return outcome;
}

}  // namespace

PassOutcome DrawGrainOutline(AnalysisState& state, PictureCanvas& canvas, BandRunner* bands) {
  const PassOutcome outcome = RunPass(
      canvas, state.grainMarks, GrainClass{state.background, state.tolerance}, kCyanMark, bands);
  state.grainOutlineShown = true;
  return outcome;
}

PassOutcome DrawChalkOutline(AnalysisState& state, PictureCanvas& canvas, BandRunner* bands) {
  const PassOutcome outcome =
      RunPass(canvas, state.chalkMarks, ChalkClass{state.chalk}, kWhiteMark, bands);
  state.chalkOutlineShown = true;
  return outcome;
}

}  // namespace tessivar::core
