// Which of Qt's application objects the batch tool needs. Drawing text (the grain
// annotation) and laying out pages (the reports) need the GUI application, with its
// platform plugin and fonts; measuring and every other output need only the core one,
// which starts in a fraction of the time.
#pragma once

#include <string>
#include <vector>

namespace tessivar::measure {

// True when the arguments (the program's name first) may ask for an annotation or a
// report: any argument starting with "--annotate" or "--report" counts, wherever it
// stands, so the answer is never no where the command line means yes.
bool NeedsGuiApplication(const std::vector<std::string>& arguments);

}  // namespace tessivar::measure
