// The three dialogs of the program as data: the main window (102), the About box (100)
// and the Help box (129), with every control's id, kind, text and place in dialog units.
#pragma once

#include "platform/dialog_template.h"

namespace tessivar::ui {

const platform::DialogTemplate& MainWindowTemplate();
const platform::DialogTemplate& AboutBoxTemplate();
const platform::DialogTemplate& HelpBoxTemplate();

}  // namespace tessivar::ui
