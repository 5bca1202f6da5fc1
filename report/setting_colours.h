// The colour settings as the report shows them: R, G, B beside a swatch.
#pragma once

#include <QColor>

#include "core/color_settings.h"

namespace tessivar::report {

// A setting's colour word (red in the low byte) as a colour.
QColor ColourOf(core::ColorWord word);

// The chalk thresholds, red, green and blue, as a colour.
QColor ThresholdsOf(const core::ChalkSetting& chalk);

}  // namespace tessivar::report
