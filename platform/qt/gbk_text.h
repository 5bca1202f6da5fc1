// Unicode texts of the widgets back to the GBK bytes the handlers keep.
#pragma once

#include <QString>
#include <string>

namespace tessivar::platform::qt {

// Characters GBK cannot hold become '?'.
std::string ToGbk(const QString& text);

}  // namespace tessivar::platform::qt
