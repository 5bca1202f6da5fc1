// The paper sizes a report is laid out for.
#pragma once

namespace tessivar::report {

enum class Paper { kA4, kLetter };

}  // namespace tessivar::report
