// The numeric identifiers of the main window's controls, of the program's resources and
// of its window-level commands and timer. Every module that names a control uses these.
#pragma once

#include "platform/dialog_template.h"

namespace tessivar::ui {

using platform::ControlId;

// Push buttons.
inline constexpr ControlId kCloseButton = 1000;
inline constexpr ControlId kOpenFileButton = 1002;
inline constexpr ControlId kOpenPictureButton = 1003;
inline constexpr ControlId kSaveButton = 1004;
inline constexpr ControlId kPrintButton = 1005;
inline constexpr ControlId kHelpButton = 1006;
inline constexpr ControlId kAboutButton = 1007;
inline constexpr ControlId kBackgroundSettingButton = 1010;
inline constexpr ControlId kChalkSettingButton = 1012;
inline constexpr ControlId kStartStatisticsButton = 1014;
inline constexpr ControlId kRefreshBackgroundButton = 1040;
inline constexpr ControlId kRefreshChalkButton = 1041;

// Visible fields and areas.
inline constexpr ControlId kStatusLine = 1008;
inline constexpr ControlId kPictureArea = 1009;
inline constexpr ControlId kResultField = 1015;
inline constexpr ControlId kBackgroundSwatch = 1016;
inline constexpr ControlId kChalkSwatch = 1017;

// Controls this program adds to the window, and the export commands of the grain table.
inline constexpr ControlId kZoomBar = 1050;
inline constexpr ControlId kGrainSampleLine = 1051;
inline constexpr ControlId kOverlaySwitch = 1052;
inline constexpr ControlId kGrainTableButton = 1053;
inline constexpr ControlId kExportGrainsCommand = 1054;
inline constexpr ControlId kExportWorkbookCommand = 1055;
inline constexpr ControlId kSampleDetailsButton = 1056;

// The fields of the sample details box.
inline constexpr ControlId kSampleIdField = 1060;
inline constexpr ControlId kVarietyField = 1061;
inline constexpr ControlId kLotField = 1062;
inline constexpr ControlId kOperatorField = 1063;
inline constexpr ControlId kNotesField = 1064;

// Hidden fields holding the echoes of the colour settings.
inline constexpr ControlId kBackgroundWordEcho = 1011;
inline constexpr ControlId kChalkWordEcho = 1013;
inline constexpr ControlId kBackgroundHiEcho = 1030;
inline constexpr ControlId kBackgroundLoEcho = 1031;
inline constexpr ControlId kBackgroundMidEcho = 1032;
inline constexpr ControlId kChalkHiEcho = 1035;
inline constexpr ControlId kChalkLoEcho = 1036;
inline constexpr ControlId kChalkMidEcho = 1037;

// Hidden up-down controls without a function.
inline constexpr ControlId kUpDown1026 = 1026;
inline constexpr ControlId kUpDown1027 = 1027;
inline constexpr ControlId kUpDown1033 = 1033;
inline constexpr ControlId kUpDown1034 = 1034;
inline constexpr ControlId kUpDown1038 = 1038;
inline constexpr ControlId kUpDown1039 = 1039;

// Resources.
inline constexpr int kAboutDialogId = 100;
inline constexpr int kAboutMenuStringId = 101;
inline constexpr int kMainDialogId = 102;
inline constexpr int kProgramIconId = 128;
inline constexpr int kHelpDialogId = 129;
inline constexpr int kBannerBitmapId = 130;
inline constexpr int kBackgroundPickCursorId = 131;
inline constexpr int kChalkPickCursorId = 132;
inline constexpr int kSampleDetailsDialogId = 140;

// The system-menu command of the About entry; the platform may use its low four bits.
inline constexpr unsigned kAboutCommand = 0x0010;
inline constexpr unsigned kSystemCommandMask = 0xFFF0;

// The status-hint timer.
inline constexpr int kHintTimerId = 101;
inline constexpr int kHintTimerPeriodMs = 200;

}  // namespace tessivar::ui
