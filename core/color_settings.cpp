/*
 * Converts between a colour word and its components, and judges a background and chalk pair.
 * Splitting sets both forms together, but a component changed alone leaves the word stale until it
 * is composed again. FaultOf reads the background's components but the chalk's word.
 */
#include "core/color_settings.h"

namespace tessivar::core {
namespace {

std::int32_t Byte(std::uint32_t value) {
  return static_cast<std::int32_t>(value);
}

// The parts are added, so a component above 255 carries into the next: lo 256 alone gives 0x100.
ColorWord Compose(std::int32_t hi, std::int32_t mid, std::int32_t lo) {
  // Components only ever hold bytes, but the echoes they come from are unsigned
  // fields, so compose with wrap-around rather than signed overflow.
  return (static_cast<std::uint32_t>(hi) << 16) + (static_cast<std::uint32_t>(mid) << 8) +
         static_cast<std::uint32_t>(lo);
}

}  // namespace

BackgroundSetting SplitBackground(ColorWord word) {
  return {word, Byte(Hi(word)), Byte(Mid(word)), Byte(Lo(word))};
}

ChalkSetting SplitChalk(ColorWord word) {
  return {word, Byte(Hi(word)), Byte(Mid(word)), Byte(Lo(word))};
}

void ComposeBackground(BackgroundSetting& background) {
  background.color = Compose(background.hi, background.mid, background.lo);
}

void ComposeChalk(ChalkSetting& chalk) {
  chalk.color = Compose(chalk.hi, chalk.mid, chalk.lo);
}

SettingsFault FaultOf(const BackgroundSetting& background, const ChalkSetting& chalk,
                      std::int32_t tolerance) {
  const auto tooBright = [](std::int32_t component) {
    // The cast turns a negative component into a huge value, so -1 is refused like 91, while 90
    // passes.
    return static_cast<std::uint32_t>(component) > static_cast<std::uint32_t>(kBackgroundLimit);
  };
  if (tooBright(background.hi) || tooBright(background.mid) || tooBright(background.lo)) {
    return SettingsFault::kBackgroundTooBright;
  }
  const auto brighter = [tolerance](std::uint32_t chalkByte, std::int32_t component) {
    // The 64-bit difference keeps its sign without overflow; over component 90 with tolerance 60,
    // byte 151 passes and 150 does not.
    return static_cast<std::int64_t>(chalkByte) - component > tolerance;
  };
  const bool chalkBrighter = brighter(Hi(chalk.color), background.hi) ||
                             brighter(Mid(chalk.color), background.mid) ||
                             brighter(Lo(chalk.color), background.lo);
  return chalkBrighter ? SettingsFault::kNone : SettingsFault::kChalkNotBrighter;
}

bool SettingsValid(const BackgroundSetting& background, const ChalkSetting& chalk,
                   std::int32_t tolerance) {
  return FaultOf(background, chalk, tolerance) == SettingsFault::kNone;
}

}  // namespace tessivar::core
