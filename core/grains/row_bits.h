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

  // Sets `grain` and `chalk` (RowWords(pixels.size()) words each) to the row's grain
  // pixels and chalk pixels. `flags` is scratch memory of pixels.size() rounded up to
  // a multiple of 32 bytes.
  void Classify(std::span<const ColorWord> pixels, std::span<std::uint8_t> flags,
                std::span<std::uint32_t> grain, std::span<std::uint32_t> chalk) const;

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

// The number of set bits in columns start <= x < end.
inline std::int64_t CountBits(std::span<const std::uint32_t> bits, std::int32_t start,
                              std::int32_t end) {
  if (start >= end) return 0;
  const auto first = static_cast<std::size_t>(start / kRowBitsPerWord);
  const auto last = static_cast<std::size_t>((end - 1) / kRowBitsPerWord);
  const std::uint32_t headMask = ~std::uint32_t{0} << (start % kRowBitsPerWord);
  const std::uint32_t tailMask = ~std::uint32_t{0} >> (31 - (end - 1) % kRowBitsPerWord);
  if (first == last) return std::popcount(bits[first] & headMask & tailMask);
  std::int64_t count = std::popcount(bits[first] & headMask) + std::popcount(bits[last] & tailMask);
  for (std::size_t k = first + 1; k < last; ++k) count += std::popcount(bits[k]);
  return count;
}

}  // namespace tessivar::core::grains
