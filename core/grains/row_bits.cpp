#include "core/grains/row_bits.h"

#include <cstring>

#include "core/outline_scan.h"
#include "core/pixel_classes.h"
#include "core/vector_clones.h"

namespace tessivar::core::grains {
namespace {

// The grain rule for one pixel at a time, branch-free so the loop vectorises; built for
// AVX2 as well where the processor has it.
TESSIVAR_VECTOR_CLONES void GrainFlags(const GrainClass& inGrain, const ColorWord* pixels,
                                       std::size_t count, std::uint8_t* flags) {
  // A local copy, so the byte stores cannot alias the classifier's parameters.
  const GrainClass grain = inGrain;
  for (std::size_t i = 0; i < count; ++i) flags[i] = grain.Flag(pixels[i]);
}

// The literal grain rule, for background components or a tolerance outside a byte.
void LiteralGrainFlags(const GrainClass& grain, const ColorWord* pixels, std::size_t count,
                       std::uint8_t* flags) {
  for (std::size_t i = 0; i < count; ++i) flags[i] = grain(pixels[i]) ? 1 : 0;
}

TESSIVAR_VECTOR_CLONES std::int64_t CountChalkFlags(const ChalkClass& inChalk,
                                                    const ColorWord* pixels, std::size_t count) {
  const ChalkClass chalk = inChalk;
  std::uint32_t total = 0;
  for (std::size_t i = 0; i < count; ++i) total += chalk.Flag(pixels[i]);
  return total;
}

// 32 flag bytes (0 or 1) as one word: the multiplication gathers the low bits of eight
// bytes into the top byte.
std::uint32_t PackFlags(const std::uint8_t* flags) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    std::uint64_t eight;
    std::memcpy(&eight, flags + 8 * k, sizeof eight);
    bits |= static_cast<std::uint32_t>((eight * 0x0102040810204080ull) >> 56) << (8 * k);
  }
  return bits;
}

}  // namespace

RowClassifier::RowClassifier(const BackgroundSetting& background, std::int32_t tolerance,
                             const ChalkSetting& chalk)
    : background_(background), tolerance_(tolerance), chalk_(chalk) {}

void RowClassifier::GrainBits(std::span<const ColorWord> pixels, std::span<std::uint8_t> flags,
                              std::span<std::uint32_t> grain) const {
  const GrainClass grainClass{background_, tolerance_};
  if (grainClass.HasByteParameters()) {
    GrainFlags(grainClass, pixels.data(), pixels.size(), flags.data());
  } else {
    LiteralGrainFlags(grainClass, pixels.data(), pixels.size(), flags.data());
  }
  std::memset(flags.data() + pixels.size(), 0, flags.size() - pixels.size());
  for (std::size_t k = 0; k < grain.size(); ++k) grain[k] = PackFlags(flags.data() + 32 * k);
}

std::int64_t RowClassifier::ChalkCount(std::span<const ColorWord> pixels) const {
  // A row holds fewer than 2^32 pixels, so the count fits the loop's 32-bit sum.
  return CountChalkFlags(ChalkClass{chalk_}, pixels.data(), pixels.size());
}

}  // namespace tessivar::core::grains
