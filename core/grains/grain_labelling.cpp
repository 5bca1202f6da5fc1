#include "core/grains/grain_labelling.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/grains/component_scan.h"
#include "core/grains/object_moments.h"
#include "core/grains/streamed_words.h"

namespace tessivar::core::grains {
namespace {

// The grain bits of every row are kept in the last words of the label buffer until the
// second pass turns them into labels. Row y's labels end at (y + 1) w and the bits of
// row y + 1 start at w h - (h - y - 1) r, with r <= w words of bits a row, so writing a
// row's labels never reaches the bits of a row still to come.
class KeptBits {
 public:
  // `storage` is the label buffer, or words of their own when no labels are written.
  KeptBits(std::span<std::uint32_t> storage, std::int32_t width, std::int32_t height)
      : storage_(storage),
        words_(RowWords(width)),
        start_(storage.size() - words_ * static_cast<std::size_t>(height)) {}

  std::span<std::uint32_t> Row(std::int32_t y) {
    return storage_.subspan(start_ + words_ * static_cast<std::size_t>(y), words_);
  }
  std::size_t Words() const { return words_; }

 private:
  std::span<std::uint32_t> storage_;
  std::size_t words_;
  std::size_t start_;
};

ScannedObjects ScanRows(PixelView picture, const RowClassifier& classifier, KeptBits& kept) {
  const auto width = static_cast<std::size_t>(picture.width);
  std::vector<std::uint8_t> flags(kept.Words() * kRowBitsPerWord);
  ComponentScan scan;
  for (std::int32_t y = 0; y < picture.height; ++y) {
    const std::span<const ColorWord> row =
        picture.pixels.subspan(width * static_cast<std::size_t>(y), width);
    const std::span<std::uint32_t> grain = kept.Row(y);
    classifier.GrainBits(row, flags, grain);
    scan.AddRow(y, grain, row, classifier);
  }
  return scan.Finish();
}

// Numbers the objects by their earliest event, which is raster order of their first
// pixels, and puts them in that order. Afterwards every finished root of the event
// table names its object's index.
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
      std::swap(place[i], place[j]);
    }
  }
}

// The numbered objects with what the first pass measured, and the principal axis of
// each. The scanned records are given back block by block as they are taken over.
struct Measured {
  std::vector<GrainObject> objects;
  std::vector<PrincipalAxis> axes;
};

Measured TakeObjects(std::deque<ScannedObject>& scanned) {
  Measured measured;
  measured.objects.reserve(scanned.size());
  measured.axes.reserve(scanned.size());
  while (!scanned.empty()) {
    const ScannedObject& from = scanned.front();
    GrainObject& object = measured.objects.emplace_back();
    object.number = static_cast<std::int32_t>(measured.objects.size());
    object.x = from.firstX;
    object.y = from.firstY;
    object.box = from.box;
    object.area = from.moments.count;
    object.chalkArea = from.chalkArea;
    measured.axes.push_back(from.moments.Axis());
    scanned.pop_front();
  }
  scanned.shrink_to_fit();
  return measured;
}

struct NumberedRun {
  std::int32_t start;
  std::int32_t end;
  std::uint32_t object;
};

// A row's labels are made in `row` (in the cache) and streamed out whole.
void WriteLabelRow(std::span<const NumberedRun> runs, std::vector<std::uint32_t>& row,
                   std::uint32_t* out) {
  std::uint32_t* made = row.data();
  std::int32_t x = 0;
  for (const NumberedRun& run : runs) {
    std::fill(made + x, made + run.start, 0u);
    std::fill(made + run.start, made + run.end, run.object + 1);
    x = run.end;
  }
  std::fill(made + x, made + row.size(), 0u);
  StreamWords(made, row.size(), out);
}

// The second pass: the same runs in the same order, so a run that touches nothing above
// is the next event of the table, whose root names its object. Labels are written where
// `labels` holds a buffer.
void WriteLabels(std::int32_t width, std::int32_t height, ComponentEvents& events, KeptBits& kept,
                 std::vector<std::uint32_t>& labels, Measured& measured) {
  std::vector<AxisExtent> extents(measured.axes.size());
  std::vector<std::uint32_t> bits(kept.Words());
  std::vector<NumberedRun> above;
  std::vector<NumberedRun> here;
  std::vector<std::uint32_t> labelRow(labels.empty() ? 0 : static_cast<std::size_t>(width));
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
          touches ? above[first].object : events.Value(events.Root(nextEvent++));
      here.push_back({run.start, run.end, object});
      extents[object].AddRun(measured.axes[object], run.start, run.end, y);
    });
    if (!labels.empty()) {
      WriteLabelRow(here, labelRow,
                    labels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
    }
    std::swap(above, here);
  }
  EndStreaming();
  for (std::size_t i = 0; i < extents.size(); ++i) {
    measured.objects[i].length = extents[i].Length();
    measured.objects[i].width = extents[i].Width();
  }
}

}  // namespace

std::vector<GrainObject> LabelObjects(PixelView picture, const RowClassifier& classifier,
                                      LabelPixels labelPixels, std::vector<std::uint32_t>& labels) {
  const std::size_t pixels =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  std::vector<std::uint32_t> ownBits;
  if (labelPixels == LabelPixels::kYes) {
    labels.resize(pixels);
  } else {
    labels.clear();
    ownBits.resize(RowWords(picture.width) * static_cast<std::size_t>(picture.height));
  }
  if (pixels == 0) return {};
  KeptBits kept(labelPixels == LabelPixels::kYes ? std::span(labels) : std::span(ownBits),
                picture.width, picture.height);
  ScannedObjects scanned = ScanRows(picture, classifier, kept);
  NumberObjects(scanned);
  Measured measured = TakeObjects(scanned.objects);
  WriteLabels(picture.width, picture.height, scanned.events, kept, labels, measured);
  return std::move(measured.objects);
}

}  // namespace tessivar::core::grains
