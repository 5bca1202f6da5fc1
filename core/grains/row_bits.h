// One picture row as bits: bit (x % 32) of word (x / 32) stands for column x. The
// labelling reads a row's grain pixels and chalk pixels in this form, so runs of grain
// pixels are found a word at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/color_settings.h"
#include "core/color_word.h"

namespace tessivar::core::grains {

inline constexpr std::int32_t kRowBitsPerWord = 32;

// Words of a row of `width` pixels; bits past the last column are zero.
constexpr std::size_t RowWords(std::int32_t width) {
  return (static_cast<std::size_t>(width) + kRowBitsPerWord - 1) / kRowBitsPerWord;
}

// The grain rule and the chalk rule bound to the settings in force.
class RowClassifier {
 public:
  RowClassifier(const BackgroundSetting& background, std::int32_t tolerance,
                const ChalkSetting& chalk);

  // Sets `grain` (RowWords(pixels.size()) words) to the row's grain pixels. `flags` is
  // scratch memory of pixels.size() rounded up to a multiple of 32 bytes.
  void GrainBits(std::span<const ColorWord> pixels, std::span<std::uint8_t> flags,
                 std::span<std::uint32_t> grain) const;
  // The chalk pixels among `pixels`. Only the grain runs are counted, a fraction of the
  // picture, while their pixels are still in the cache.
  std::int64_t ChalkCount(std::span<const ColorWord> pixels) const;

 private:
  BackgroundSetting background_;
  std::int32_t tolerance_;
  ChalkSetting chalk_;
};

// A run of grain pixels in one row: columns start <= x < end.
struct RowRun {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

// Calls visit(RowRun) for every maximal run of set bits of a row, left to right.
template <class Visit>
void ForEachRun(std::span<const std::uint32_t> bits, Visit&& visit) {
  bool inRun = false;
  std::int32_t start = 0;
  std::uint32_t carry = 0;
  for (std::size_t k = 0; k < bits.size(); ++k) {
    const std::uint32_t word = bits[k];
    // Set where a bit differs from the one on its left: a run starts or ends there.
    std::uint32_t changes = word ^ ((word << 1) | carry);
    carry = word >> 31;
    const auto base = static_cast<std::int32_t>(k) * kRowBitsPerWord;
    while (changes != 0) {
      const std::int32_t x = base + std::countr_zero(changes);
      changes &= changes - 1;
      if (inRun) visit(RowRun{start, x});
      start = x;
      inRun = !inRun;
    }
  }
  if (inRun) visit(RowRun{start, static_cast<std::int32_t>(bits.size()) * kRowBitsPerWord});
}

}  // namespace tessivar::core::grains
