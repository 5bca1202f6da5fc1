// The sample's grain figures in Chinese, for a person: one line for the text report,
// and the lines of the panel on the grain annotation.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "core/grains/grain_analysis.h"

namespace tessivar::measure {

// "粒数： G 粒,垩白粒： C 粒,垩白粒率： R%,..." in UTF-8, without a line end.
std::string SampleTextLine(const core::SampleFigures& figures);

// The same figures as short lines, for the annotation's panel.
QStringList SamplePanelLines(const core::SampleFigures& figures);

}  // namespace tessivar::measure
