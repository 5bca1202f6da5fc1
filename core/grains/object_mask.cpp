#include "core/grains/object_mask.h"

#include <vector>

namespace tessivar::core::grains {
namespace {

// The grain rule over the box: one byte a pixel, 1 on grain pixels.
std::vector<std::uint8_t> GrainBytes(PixelView picture, const RowClassifier& classifier,
                                     const ObjectBox& box) {
  const auto w = static_cast<std::size_t>(box.right - box.left);
  std::vector<std::uint8_t> grain(w * static_cast<std::size_t>(box.bottom - box.top), 0);
  std::vector<std::uint8_t> flags(RowWords(static_cast<std::int32_t>(w)) * kRowBitsPerWord);
  std::vector<std::uint32_t> bits(RowWords(static_cast<std::int32_t>(w)));
  for (std::int32_t y = box.top; y < box.bottom; ++y) {
    const std::size_t start =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
        static_cast<std::size_t>(box.left);
    classifier.GrainBits(picture.pixels.subspan(start, w), flags, bits);
    std::uint8_t* out = grain.data() + static_cast<std::size_t>(y - box.top) * w;
    for (std::size_t x = 0; x < w; ++x) {
      out[x] = static_cast<std::uint8_t>((bits[x / kRowBitsPerWord] >> (x % kRowBitsPerWord)) & 1u);
    }
  }
  return grain;
}

}  // namespace

ObjectMask MaskOf(PixelView picture, const RowClassifier& classifier, const GrainObject& object) {
  ObjectMask mask{object.box, {}};
  const std::int32_t w = mask.Width();
  const std::int32_t h = mask.Height();
  const std::vector<std::uint8_t> grain = GrainBytes(picture, classifier, object.box);
  mask.inside.assign(grain.size(), 0);
  const auto index = [w](std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> pending{
      {object.x - object.box.left, object.y - object.box.top}};
  mask.inside[index(pending.front().first, pending.front().second)] = 1;
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        const std::int32_t nx = x + dx;
        const std::int32_t ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const std::size_t i = index(nx, ny);
        if (grain[i] == 0 || mask.inside[i] != 0) continue;
        mask.inside[i] = 1;
        pending.emplace_back(nx, ny);
      }
    }
  }
  return mask;
}

}  // namespace tessivar::core::grains
