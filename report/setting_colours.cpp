/*
 * Turns colour settings into QColor values, with the low part as red, middle as green, high as
 * blue.
 */
#include "report/setting_colours.h"

namespace tessivar::report {

QColor ColourOf(core::ColorWord word) {
  return QColor(static_cast<int>(core::Lo(word)), static_cast<int>(core::Mid(word)),
                static_cast<int>(core::Hi(word)));
}

QColor ThresholdsOf(const core::ChalkSetting& chalk) {
  return QColor(chalk.lo, chalk.mid, chalk.hi);
}

}  // namespace tessivar::report
