/*
 * Describes the program's four dialogs as constant tables and hands them out by reference. Each
 * box has an array of ControlTemplate entries, and a DialogTemplate joins that array with the
 * dialog's id, caption, size and font; the main window alone also fills a second list of
 * additions. Code elsewhere reaches a control by the id in its entry, as MainDialog::AnalyseGrains
 * does when it sets the text of kGrainSampleLine and enables kGrainTableButton. The tables are
 * compile-time constants, so there is no set-up to run first and no state to keep.
 */
#include "ui/dialog_templates.h"

#include <array>

#include "ui/control_ids.h"
#include "ui/sample_texts.h"
#include "ui/texts.h"
#include "ui/view_texts.h"

namespace tessivar::ui {
namespace {

using platform::ControlKind;
using platform::ControlStyle;
using platform::ControlTemplate;
using platform::DialogFont;
using platform::DialogTemplate;
using platform::kNoControlId;

// Short names for kinds that recur in the tables. The picture area, zoom bar and overlay switch
// keep the ControlKind:: prefix on their kinds below, because the bare names kPictureArea,
// kZoomBar and kOverlaySwitch are control ids here.
constexpr ControlKind kButton = ControlKind::kPushButton;
constexpr ControlKind kEdit = ControlKind::kEdit;
constexpr ControlKind kUpDown = ControlKind::kUpDown;
constexpr ControlKind kLabel = ControlKind::kLabel;

constexpr ControlStyle kTab = ControlStyle::kTabStop;
// Controls in the band that starts 43 units down carry this, directly or through the two echo
// styles. The grain sample line fills 41 to 54 units down across the same stretch, so showing one
// of them would make it collide with that line.
constexpr ControlStyle kHidden = ControlStyle::kHidden;
// For the Hi, Mid and Lo echoes of background and chalk. Unlike kWordEcho it leaves the field
// enabled and gives it a tab stop.
constexpr ControlStyle kHiddenEcho = ControlStyle::kHidden | ControlStyle::kTabStop;
// Disabled and without a tab stop, so a word echo would take neither typing nor the focus even if
// it were shown.
constexpr ControlStyle kWordEcho = ControlStyle::kHidden | ControlStyle::kDisabled;
// For output lines: read-only shuts out typing, while the program can still set the text, as it
// does for kGrainSampleLine. No entry combines it with kTab, so the Tab key passes these fields
// by.
constexpr ControlStyle kField = ControlStyle::kReadOnly | ControlStyle::kBorder;

// Template order is the tab order.
constexpr std::array kMainControls = {
    ControlTemplate{kOpenPictureButton,
                    kButton,
                    texts::kButtonOpenPicture,
                    {0, 238, 42, 14},
                    kTab | ControlStyle::kDefaultButton},
    ControlTemplate{kOpenFileButton, kButton, texts::kButtonOpenFile, {0, 253, 42, 14}, kTab},
    ControlTemplate{
        kBackgroundSettingButton, kButton, texts::kButtonBackgroundSetting, {62, 7, 42, 14}, kTab},
    ControlTemplate{kBackgroundHiEcho, kEdit, {}, {151, 43, 9, 12}, kHiddenEcho},
    ControlTemplate{kBackgroundMidEcho, kEdit, {}, {161, 43, 11, 12}, kHiddenEcho},
    ControlTemplate{kBackgroundLoEcho, kEdit, {}, {173, 43, 13, 12}, kHiddenEcho},
    ControlTemplate{
        kRefreshBackgroundButton, kButton, texts::kButtonRefreshBackground, {150, 7, 55, 14}, kTab},
    ControlTemplate{
        kChalkSettingButton, kButton, texts::kButtonChalkSetting, {225, 7, 45, 14}, kTab},
    ControlTemplate{kChalkHiEcho, kEdit, {}, {328, 44, 9, 12}, kHiddenEcho},
    ControlTemplate{kChalkMidEcho, kEdit, {}, {337, 43, 9, 12}, kHiddenEcho},
    ControlTemplate{kChalkLoEcho, kEdit, {}, {347, 43, 10, 12}, kHiddenEcho},
    ControlTemplate{
        kRefreshChalkButton, kButton, texts::kButtonRefreshChalk, {314, 7, 57, 14}, kTab},
    ControlTemplate{
        kStartStatisticsButton, kButton, texts::kButtonStartStatistics, {62, 24, 42, 14}, kTab},
    ControlTemplate{kSaveButton, kButton, texts::kButtonSave, {0, 268, 42, 14}, kTab},
    ControlTemplate{kPrintButton, kButton, texts::kButtonPrint, {0, 283, 42, 14}, kTab},
    ControlTemplate{kAboutButton, kButton, texts::kButtonAbout, {0, 298, 42, 14}, kTab},
    ControlTemplate{kHelpButton, kButton, texts::kButtonHelp, {0, 313, 42, 14}, kTab},
    ControlTemplate{kCloseButton, kButton, texts::kButtonClose, {0, 328, 42, 14}, kTab},
    ControlTemplate{kStatusLine,
                    kEdit,
                    {},
                    {44, 327, 452, 14},
                    kField | ControlStyle::kCentred | ControlStyle::kFollowsBottom},
    ControlTemplate{kUpDown1026, kUpDown, texts::kSpin1, {229, 43, 12, 14}, kHidden},
    ControlTemplate{kUpDown1034, kUpDown, texts::kSpin3, {243, 43, 12, 14}, kHidden},
    ControlTemplate{kUpDown1033, kUpDown, texts::kSpin2, {257, 43, 12, 14}, kHidden},
    // The picture is shown whole up to 442 x 270 units, between the buttons on the left,
    // the window's right edge and the status line.
    ControlTemplate{kPictureArea,
                    ControlKind::kPictureArea,
                    {},
                    {61, 57, 15, 14},
                    ControlStyle::kNone,
                    0,
                    {61, 57, 442, 270}},
    ControlTemplate{kBackgroundSwatch, ControlKind::kSwatch, {}, {105, 7, 42, 14}},
    ControlTemplate{kBackgroundWordEcho, kEdit, {}, {61, 43, 42, 12}, kWordEcho},
    ControlTemplate{kChalkSwatch, ControlKind::kSwatch, {}, {272, 7, 39, 14}},
    ControlTemplate{kChalkWordEcho, kEdit, {}, {269, 43, 17, 14}, kWordEcho},
    ControlTemplate{kResultField, kEdit, {}, {106, 24, 355, 14}, kField},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelRed, {105, 43, 13, 8}, kHidden},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelBlue, {135, 43, 13, 8}, kHidden},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelGreen, {119, 43, 13, 8}, kHidden},
    ControlTemplate{kUpDown1027, kUpDown, texts::kSpin1, {357, 43, 12, 14}, kHidden},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelRed, {289, 43, 13, 8}, kHidden},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelBlue, {315, 43, 13, 8}, kHidden},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelGreen, {303, 44, 13, 8}, kHidden},
    ControlTemplate{kUpDown1038, kUpDown, texts::kSpin2, {381, 43, 12, 14}, kHidden},
    ControlTemplate{kUpDown1039, kUpDown, texts::kSpin3, {369, 43, 12, 14}, kHidden},
    // A bitmap static takes the size of its bitmap, whatever the template says.
    ControlTemplate{kNoControlId,
                    ControlKind::kBitmap,
                    {},
                    {0, 0, 20, 20},
                    ControlStyle::kNone,
                    kBannerBitmapId},
};

// What this program adds to the main window, in the room the layout leaves: the zoom
// control right of the refresh buttons, the overlay switch right of the result field,
// the grain results line under it (over hidden controls only), the grain table button
// above Open picture and the sample details button above it, over the foot of the
// banner, where the left column's buttons go on at their spacing. The view's controls
// wait for a picture.
constexpr std::array kMainAdditions = {
    ControlTemplate{kZoomBar,
                    ControlKind::kZoomBar,
                    texts::kZoomBarLabels,
                    {374, 7, 127, 14},
                    ControlStyle::kDisabled},
    ControlTemplate{kOverlaySwitch,
                    ControlKind::kOverlaySwitch,
                    texts::kOverlaySwitch,
                    {464, 24, 37, 14},
                    kTab | ControlStyle::kDisabled},
    ControlTemplate{kGrainSampleLine, kEdit, {}, {62, 41, 439, 13}, kField},
    ControlTemplate{kGrainTableButton,
                    kButton,
                    texts::kButtonGrainTable,
                    {0, 222, 42, 14},
                    kTab | ControlStyle::kDisabled},
    ControlTemplate{kSampleDetailsButton,
                    kButton,
                    texts::kButtonSampleDetails,
                    {0, 207, 42, 14},
                    kTab | ControlStyle::kDisabled},
};

// The array's length is deduced from its entries, so one can be added without touching a count;
// for that deduction each entry has to name ControlTemplate itself. OK is the only tab stop here.
// The icons and labels share kNoControlId, so code cannot single one of them out by its id.
constexpr std::array kAboutControls = {
    ControlTemplate{kNoControlId,
                    ControlKind::kIcon,
                    {},
                    {11, 17, 20, 20},
                    ControlStyle::kNone,
                    kProgramIconId},
    ControlTemplate{
        kNoControlId, ControlKind::kIcon, {}, {9, 19, 20, 20}, ControlStyle::kNone, kProgramIconId},
    ControlTemplate{platform::kDialogOkId,
                    kButton,
                    texts::kButtonOk,
                    {227, 7, 50, 14},
                    kTab | ControlStyle::kDefaultButton},
    ControlTemplate{
        kNoControlId, kLabel, texts::kAboutVersion, {93, 17, 77, 8}, ControlStyle::kCentred},
    ControlTemplate{kNoControlId, kLabel, texts::kAboutName, {103, 29, 53, 11}},
    ControlTemplate{kNoControlId, kLabel, texts::kAboutCredit1, {41, 91, 200, 8}},
    ControlTemplate{kNoControlId, kLabel, texts::kAboutCredit2, {41, 101, 200, 8}},
    ControlTemplate{kNoControlId, kLabel, texts::kAboutCredit3, {25, 113, 230, 8}},
};

// The text is a single label, and kMultiLine lets it run over several lines. It ends at 7 + 61 =
// 68, 3 units above the button, and both end at 236 across (7 + 229 and 198 + 38). A longer text
// needs a taller label, a lower button and a taller kHelpBox together.
constexpr std::array kHelpControls = {
    ControlTemplate{platform::kDialogOkId,
                    kButton,
                    texts::kButtonOk,
                    {198, 71, 38, 19},
                    kTab | ControlStyle::kDefaultButton},
    ControlTemplate{
        kNoControlId, kLabel, texts::kHelpText, {7, 7, 229, 61}, ControlStyle::kMultiLine},
};

// Labels left of their fields; the notes take several lines.
constexpr std::array kSampleDetailsControls = {
    ControlTemplate{kNoControlId, kLabel, texts::kLabelSampleId, {7, 9, 40, 8}},
    ControlTemplate{kSampleIdField, kEdit, {}, {50, 7, 163, 12}, kTab},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelVariety, {7, 25, 40, 8}},
    ControlTemplate{kVarietyField, kEdit, {}, {50, 23, 163, 12}, kTab},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelLot, {7, 41, 40, 8}},
    ControlTemplate{kLotField, kEdit, {}, {50, 39, 163, 12}, kTab},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelOperator, {7, 57, 40, 8}},
    ControlTemplate{kOperatorField, kEdit, {}, {50, 55, 163, 12}, kTab},
    ControlTemplate{kNoControlId, kLabel, texts::kLabelNotes, {7, 73, 40, 8}},
    ControlTemplate{kNotesField, kEdit, {}, {50, 71, 163, 36}, kTab | ControlStyle::kMultiLine},
    ControlTemplate{platform::kDialogOkId,
                    kButton,
                    texts::kButtonOk,
                    {108, 114, 50, 14},
                    kTab | ControlStyle::kDefaultButton},
    ControlTemplate{
        platform::kDialogCancelId, kButton, texts::kButtonCancel, {163, 114, 50, 14}, kTab},
};

// The size and the entries depend on each other. The picture area's largest place reaches 61 + 442
// = 503, the full width, and 57 + 270 = 327, the top of the status line, which itself ends at 327
// + 14 = 341 of 345. A change of width or height therefore means going through those entries too.
constexpr DialogTemplate kMainWindow{kMainDialogId,      texts::kMainCaption, 503,           345,
                                     DialogFont::kSong9, kMainControls,       kMainAdditions};
// The empty last field means no additions, as in the two boxes below. The lowest label ends at 113
// + 8 = 121 of 129 units down, and OK at 227 + 50 = 277 of 284 across.
constexpr DialogTemplate kAboutBox{kAboutDialogId,     texts::kAboutCaption, 284, 129,
                                   DialogFont::kSong9, kAboutControls,       {}};
// The one box set in kSystem10. Dialog units scale with the dialog's font, so these 244 by 97
// units do not compare directly with the sizes of the other boxes, and another font would resize
// the box and its controls together.
constexpr DialogTemplate kHelpBox{kHelpDialogId,         texts::kHelpCaption, 244, 97,
                                  DialogFont::kSystem10, kHelpControls,       {}};
// Keeps a margin of 7 units: the fields and Cancel end at 213 of 220 across, the buttons at 114 +
// 14 = 128 of 135 down. The notes end at 71 + 36 = 107, again 7 above the buttons, so a further
// row means moving the buttons down and raising the height by the same amount.
constexpr DialogTemplate kSampleDetailsBox{
    kSampleDetailsDialogId, texts::kSampleDetailsCaption, 220, 135,
    DialogFont::kSong9,     kSampleDetailsControls,       {}};

}  // namespace

// The tables sit in the unnamed namespace and leave it only through these four functions. The
// references are to constants with static storage, so a caller may hold one for as long as the
// program runs.
const DialogTemplate& MainWindowTemplate() {
  return kMainWindow;
}
const DialogTemplate& AboutBoxTemplate() {
  return kAboutBox;
}
const DialogTemplate& HelpBoxTemplate() {
  return kHelpBox;
}
const DialogTemplate& SampleDetailsBoxTemplate() {
  return kSampleDetailsBox;
}

}  // namespace tessivar::ui
