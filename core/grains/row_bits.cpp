#include "core/grains/row_bits.h"

#include <cstring>

#include "core/outline_scan.h"
#include "core/pixel_classes.h"
#include "core/vector_clones.h"

namespace tessivar::core::grains {
namespace {

constexpr std::uint8_t kGrainFlag = 1;
constexpr std::uint8_t kChalkFlag = 2;
constexpr unsigned kGrainShift = 0;
constexpr unsigned kChalkShift = 1;

// Both rules for one pixel at a time, branch-free so the loop vectorises; built for AVX2
// as well where the processor has it.
TESSIVAR_VECTOR_CLONES void ByteFlags(const GrainClass& inGrain, const ChalkClass& inChalk,
                                      const ColorWord* pixels, std::size_t count,
                                      std::uint8_t* flags) {
  // Local copies, so the byte stores cannot alias the classifiers' parameters.
  const GrainClass grain = inGrain;
  const ChalkClass chalk = inChalk;
  for (std::size_t i = 0; i < count; ++i) {
    flags[i] = static_cast<std::uint8_t>(grain.Flag(pixels[i]) | (chalk.Flag(pixels[i]) << 1));
  }
}

// The literal grain rule, for background components or a tolerance outside a byte.
void LiteralFlags(const GrainClass& grain, const ChalkClass& chalk, const ColorWord* pixels,
                  std::size_t count, std::uint8_t* flags) {
  for (std::size_t i = 0; i < count; ++i) {
    flags[i] = static_cast<std::uint8_t>((grain(pixels[i]) ? kGrainFlag : 0) |
                                         (chalk(pixels[i]) ? kChalkFlag : 0));
  }
}

// Bit `shift` of 32 flag bytes as one word: the multiplication gathers the low bit of
// each of eight bytes into the top byte.
std::uint32_t PackFlags(const std::uint8_t* flags, unsigned shift) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    std::uint64_t eight;
    std::memcpy(&eight, flags + 8 * k, sizeof eight);
    eight = (eight >> shift) & 0x0101010101010101ull;
    bits |= static_cast<std::uint32_t>((eight * 0x0102040810204080ull) >> 56) << (8 * k);
  }
  return bits;
}

}  // namespace

RowClassifier::RowClassifier(const BackgroundSetting& background, std::int32_t tolerance,
                             const ChalkSetting& chalk)
    : background_(background), tolerance_(tolerance), chalk_(chalk) {}

void RowClassifier::Classify(std::span<const ColorWord> pixels, std::span<std::uint8_t> flags,
                             std::span<std::uint32_t> grain, std::span<std::uint32_t> chalk) const {
  const GrainClass grainClass{background_, tolerance_};
  const ChalkClass chalkClass{chalk_};
  if (grainClass.HasByteParameters()) {
    ByteFlags(grainClass, chalkClass, pixels.data(), pixels.size(), flags.data());
  } else {
    LiteralFlags(grainClass, chalkClass, pixels.data(), pixels.size(), flags.data());
  }
  std::memset(flags.data() + pixels.size(), 0, flags.size() - pixels.size());
  for (std::size_t k = 0; k < grain.size(); ++k) {
    grain[k] = PackFlags(flags.data() + 32 * k, kGrainShift);
    chalk[k] = PackFlags(flags.data() + 32 * k, kChalkShift);
  }
}

}  // namespace tessivar::core::grains
