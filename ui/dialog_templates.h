// The dialogs of the program as data: the main window (102), the About box (100), the
// Help box (129) and the box of the sample details (140), with every control's id,
// kind, text and place in dialog units.
#pragma once

#include "platform/dialog_template.h"

namespace tessivar::ui {

const platform::DialogTemplate& MainWindowTemplate();
const platform::DialogTemplate& AboutBoxTemplate();
const platform::DialogTemplate& HelpBoxTemplate();
const platform::DialogTemplate& SampleDetailsBoxTemplate();

}  // namespace tessivar::ui
