// The two operator-chosen colours (background and chalk), how a word is split into
// components and composed again, and the rule that decides whether a pair is usable.
#pragma once

#include <cstdint>

#include "core/color_word.h"

namespace tessivar::core {

// Background colour and the components the grain classifier compares with.
struct BackgroundSetting {
  ColorWord color = 0;
  std::int32_t hi = 0;
  std::int32_t mid = 0;
  std::int32_t lo = 0;

  friend bool operator==(const BackgroundSetting&, const BackgroundSetting&) = default;
};

// Chalk colour (read by the validity rule) and the per-component thresholds the chalk
// classifier uses. The word and the thresholds may differ.
struct ChalkSetting {
  ColorWord color = 0;
  std::int32_t hi = 0;
  std::int32_t mid = 0;
  std::int32_t lo = 0;

  friend bool operator==(const ChalkSetting&, const ChalkSetting&) = default;
};

// Largest per-component distance at which a pixel still counts as background.
inline constexpr std::int32_t kTolerance = 60;
// Largest admissible background component.
inline constexpr std::int32_t kBackgroundLimit = 90;
// Chalk thresholds set after a picture is opened.
inline constexpr std::int32_t kPictureOpenChalkThreshold = 159;

inline constexpr BackgroundSetting kResetBackground{0, 0, 0, 0};
inline constexpr ChalkSetting kResetChalk{0x00FFFFFFu, 255, 255, 255};

// The word becomes the colour and its three bytes the components.
BackgroundSetting SplitBackground(ColorWord word);
// The word becomes the colour and its three bytes the thresholds.
ChalkSetting SplitChalk(ColorWord word);

// Sets `color` from the components: (hi << 16) + (mid << 8) + lo, in unsigned 32-bit
// arithmetic.
void ComposeBackground(BackgroundSetting& background);
// Sets `color` from the thresholds, as ComposeBackground does.
void ComposeChalk(ChalkSetting& chalk);

// Which part of the validity rule a pair of settings breaks, the first that applies.
enum class SettingsFault {
  kNone,
  // A background component exceeds the background limit (taken as unsigned).
  kBackgroundTooBright,
  // No component of the chalk word is brighter than the background's by more than the
  // tolerance.
  kChalkNotBrighter,
};

SettingsFault FaultOf(const BackgroundSetting& background, const ChalkSetting& chalk,
                      std::int32_t tolerance);

// True when no background component exceeds the background limit (taken as unsigned)
// and the chalk word is brighter than the background by more than `tolerance` in at
// least one component. Reads the chalk word, not the thresholds.
bool SettingsValid(const BackgroundSetting& background, const ChalkSetting& chalk,
                   std::int32_t tolerance);

}  // namespace tessivar::core
