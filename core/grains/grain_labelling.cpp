#include "core/grains/grain_labelling.h"

#include <algorithm>
#include <utility>

#include "core/grains/component_scan.h"
#include "core/grains/object_moments.h"

namespace tessivar::core::grains {
namespace {

// The grain bits of every row are kept in the last words of the label buffer until the
// second pass turns them into labels. Row y's labels end at (y + 1) w and the bits of
// row y + 1 start at w h - (h - y - 1) r, with r <= w words of bits a row, so writing a
// row's labels never reaches the bits of a row still to come.
class KeptBits {
 public:
  KeptBits(std::vector<std::uint32_t>& labels, std::int32_t width, std::int32_t height)
      : labels_(labels),
        words_(RowWords(width)),
        start_(labels.size() - words_ * static_cast<std::size_t>(height)) {}

  std::span<std::uint32_t> Row(std::int32_t y) {
    return {labels_.data() + start_ + words_ * static_cast<std::size_t>(y), words_};
  }
  std::size_t Words() const { return words_; }

 private:
  std::vector<std::uint32_t>& labels_;
  std::size_t words_;
  std::size_t start_;
};

ScannedObjects ScanRows(PixelView picture, const RowClassifier& classifier, KeptBits& kept) {
  const auto width = static_cast<std::size_t>(picture.width);
  std::vector<std::uint8_t> flags(kept.Words() * kRowBitsPerWord);
  std::vector<std::uint32_t> chalk(kept.Words());
  ComponentScan scan;
  for (std::int32_t y = 0; y < picture.height; ++y) {
    const std::span<const ColorWord> row =
        picture.pixels.subspan(width * static_cast<std::size_t>(y), width);
    const std::span<std::uint32_t> grain = kept.Row(y);
    classifier.Classify(row, flags, grain, chalk);
    scan.AddRow(y, grain, chalk);
  }
  return scan.Finish();
}

// Numbers the objects by their earliest event, which is raster order of their first
// pixels, and puts them and their moments in that order. Afterwards every finished
// root of the event table names its object's index.
void NumberObjects(ScannedObjects& scanned) {
  ComponentEvents& events = scanned.events;
  std::vector<std::uint32_t> place(scanned.objects.size());
  std::uint32_t next = 0;
  for (ComponentEvents::Event e = 0; e < events.Size(); ++e) {
    if (!events.IsFinished(e)) continue;
    place[events.Value(e)] = next;
    events.SetFinished(e, next);
    ++next;
  }
  for (std::size_t i = 0; i < place.size(); ++i) {
    while (place[i] != i) {
      const std::uint32_t j = place[i];
      std::swap(scanned.objects[i], scanned.objects[j]);
      std::swap(scanned.moments[i], scanned.moments[j]);
      std::swap(place[i], place[j]);
    }
  }
  for (std::size_t i = 0; i < scanned.objects.size(); ++i) {
    scanned.objects[i].number = static_cast<std::int32_t>(i + 1);
  }
}

struct NumberedRun {
  std::int32_t start;
  std::int32_t end;
  std::uint32_t object;
};

// The second pass: the same runs in the same order, so a run that touches nothing above
// is the next event of the table, whose root names its object.
void WriteLabels(std::int32_t width, std::int32_t height, ScannedObjects& scanned, KeptBits& kept,
                 std::vector<std::uint32_t>& labels) {
  std::vector<PrincipalAxis> axes(scanned.moments.size());
  for (std::size_t i = 0; i < axes.size(); ++i) axes[i] = scanned.moments[i].Axis();
  scanned.moments = {};
  std::vector<AxisExtent> extents(axes.size());
  std::vector<std::uint32_t> bits(kept.Words());
  std::vector<NumberedRun> above;
  std::vector<NumberedRun> here;
  ComponentEvents::Event nextEvent = 0;
  for (std::int32_t y = 0; y < height; ++y) {
    const std::span<const std::uint32_t> row = kept.Row(y);
    std::copy(row.begin(), row.end(), bits.begin());
    here.clear();
    std::size_t first = 0;
    ForEachRun(std::span<const std::uint32_t>(bits), [&](RowRun run) {
      while (first < above.size() && above[first].end < run.start) ++first;
      const bool touches = first < above.size() && above[first].start <= run.end;
      const std::uint32_t object =
          touches ? above[first].object : scanned.events.Value(scanned.events.Root(nextEvent++));
      here.push_back({run.start, run.end, object});
      extents[object].AddRun(axes[object], run.start, run.end, y);
    });
    std::uint32_t* out =
        labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    std::int32_t x = 0;
    for (const NumberedRun& run : here) {
      std::fill(out + x, out + run.start, 0u);
      std::fill(out + run.start, out + run.end, run.object + 1);
      x = run.end;
    }
    std::fill(out + x, out + width, 0u);
    std::swap(above, here);
  }
  for (std::size_t i = 0; i < extents.size(); ++i) {
    scanned.objects[i].length = extents[i].Length();
    scanned.objects[i].width = extents[i].Width();
  }
}

}  // namespace

std::vector<GrainObject> LabelObjects(PixelView picture, const RowClassifier& classifier,
                                      std::vector<std::uint32_t>& labels) {
  const std::size_t pixels =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  labels.resize(pixels);
  if (pixels == 0) return {};
  KeptBits kept(labels, picture.width, picture.height);
  ScannedObjects scanned = ScanRows(picture, classifier, kept);
  NumberObjects(scanned);
  WriteLabels(picture.width, picture.height, scanned, kept, labels);
  return std::move(scanned.objects);
}

}  // namespace tessivar::core::grains
