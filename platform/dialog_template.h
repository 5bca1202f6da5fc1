// A dialog described as data: its caption, size, font and controls, each with an id,
// a kind, a text and a place in dialog units. The window layer builds real windows
// from these descriptions, so the layout lives in one table that tests can read too.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessivar::platform {

// A control's numeric identifier; kNoControlId for labels the code never addresses.
using ControlId = int;
inline constexpr ControlId kNoControlId = -1;
// The OK button of a box; pressing it closes the box.
inline constexpr ControlId kDialogOkId = 1;
// The Cancel button of a box that asks for something; pressing it closes the box and
// leaves everything as it was.
inline constexpr ControlId kDialogCancelId = 2;

enum class ControlKind {
  kPushButton,
  kEdit,
  kUpDown,
  kLabel,
  // A framed static whose interior the program fills with a colour.
  kSwatch,
  // The picture area: shows the canvas and lets clicks through to the window.
  kPictureArea,
  // A static showing a bitmap or icon resource (`resource`).
  kBitmap,
  kIcon,
  // The picture area's zoom control; `text` holds the labels of zoom out, zoom in, fit
  // and 1:1, separated by '|'. The window layer carries out what it asks.
  kZoomBar,
  // A check box that shows or hides the marks drawn over the picture, checked at first.
  kOverlaySwitch,
};

// Style bits of a control; combine with `|`.
enum class ControlStyle : std::uint32_t {
  kNone = 0,
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kTabStop = 1u << 2,
  kDefaultButton = 1u << 3,
  kReadOnly = 1u << 4,
  kCentred = 1u << 5,
  kBorder = 1u << 6,
  // Text that wraps over several lines (labels), or that may hold several (edits).
  kMultiLine = 1u << 7,
  // Keeps its distance to the dialog's bottom edge when a resizable dialog grows.
  kFollowsBottom = 1u << 8,
};

constexpr ControlStyle operator|(ControlStyle a, ControlStyle b) {
  return static_cast<ControlStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasStyle(ControlStyle styles, ControlStyle wanted) {
  return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(wanted)) != 0;
}

// A rectangle in dialog units: x and y of the top-left corner, width and height.
struct DialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct ControlTemplate {
  ControlId id = kNoControlId;
  ControlKind kind = ControlKind::kLabel;
  // GBK bytes.
  std::string_view text;
  DialogRect place{};
  ControlStyle style = ControlStyle::kNone;
  // Bitmap or icon resource id, for kBitmap and kIcon.
  int resource = 0;
  // For kPictureArea: the part of the dialog it may fill; a larger picture scrolls. In
  // a resizable dialog the room keeps its distances to the right edge and to the first
  // control below it that follows the bottom.
  DialogRect room{};
};

// Which font the dialog is laid out in.
enum class DialogFont {
  // The 9-point Song-style CJK face of the main window and the About box.
  kSong9,
  // The 10-point face standing in for the system font of the Help box.
  kSystem10,
};

struct DialogTemplate {
  int resourceId = 0;
  // GBK bytes.
  std::string_view caption;
  int width = 0;
  int height = 0;
  DialogFont font = DialogFont::kSong9;
  // In template order, which is also the tab order.
  std::span<const ControlTemplate> controls;
  // Controls this program adds to the layout, after `controls` in the tab order.
  std::span<const ControlTemplate> additions;
};

}  // namespace tessivar::platform
