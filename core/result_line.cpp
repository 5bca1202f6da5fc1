/*
 * Builds the text by appending fixed GBK pieces and freshly formatted numbers in turn. The pieces
 * are spelled as byte escapes, so the output does not depend on the source file's encoding, and
 * the numbers are plain ASCII, which GBK shares.
 */
#include "core/result_line.h"

#include <array>
#include <charconv>
#include <string_view>

namespace tessivar::core {
namespace {

// GBK bytes of the fixed parts: "米粒共： ", " 单位,垩白共： ", " 单位,垩白度为： ", "%！".
constexpr std::string_view kGrainTotal = "\xC3\xD7\xC1\xA3\xB9\xB2\xA3\xBA\x20";
constexpr std::string_view kChalkTotal =
    "\x20\xB5\xA5\xCE\xBB\x2C\xDB\xD1\xB0\xD7\xB9\xB2\xA3\xBA\x20";
constexpr std::string_view kDegreeIs =
    "\x20\xB5\xA5\xCE\xBB\x2C\xDB\xD1\xB0\xD7\xB6\xC8\xCE\xAA\xA3\xBA\x20";
constexpr std::string_view kPercentBang = "\x25\xA3\xA1";

std::string Decimal(std::int64_t value) {
  // A 64-bit value takes at most 20 characters with its sign, so the conversion always fits.
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), result.ptr);
}

}  // namespace

double ChalkDegree(const ChalkCount& count) {
  // Both counts become doubles first: 1 chalk pixel to 8 grain pixels gives 0.125, where an
  // integer division would give 0.
  const double quotient =
      static_cast<double>(count.chalkPixels) / static_cast<double>(count.grainPixels);
  return quotient * 100.0;
}

std::string FormatFixed3(double value, int minWidth) {
  // to_chars with a precision prints exactly what printf("%.3f") prints in the C locale.
  std::array<char, 400> digits{};
  // The largest double needs 314 characters here: sign, 309 digits, point and three decimals.
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, 3);
  std::string text(digits.data(), result.ptr);
  // 7.5 becomes "7.500", which a width of 5 leaves alone and a width of 8 pads with three spaces;
  // longer text is never cut.
  if (static_cast<int>(text.size()) < minWidth) {
    text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
  }
  return text;
}

std::string ResultLine(const ChalkCount& count) {
  std::string line;
  line.append(kGrainTotal);
  line.append(Decimal(count.grainPixels));
  line.append(kChalkTotal);
  line.append(Decimal(count.chalkPixels));
  line.append(kDegreeIs);
  line.append(FormatFixed3(ChalkDegree(count), 5));
  line.append(kPercentBang);
  return line;
}

}  // namespace tessivar::core
