// Builds the controls of a dialog template as children of a Qt dialog: every control
// with its id, kind, text, place and size (dialog units of the dialog's font), its
// visibility and enabled state, template order as tab order, and the default button.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/qt/dialog_units.h"

namespace tessivar::platform::qt {

class PictureScroller;
class ZoomBar;

// The name of the dynamic property that holds each control's id.
inline constexpr char kControlIdProperty[] = "tessivarControlId";

struct BuiltDialog {
  DialogBaseUnits base;
  // The template's size and the picture area's room, in pixels.
  QSize size;
  QRect pictureRoom;
  // The controls that keep their distance to the bottom edge, at their template places.
  std::vector<std::pair<QWidget*, QRect>> bottomFollowers;
  // In template order; the picture area's entry is the picture widget itself.
  std::vector<QWidget*> controls;
  // The template's additions, in their order.
  std::vector<QWidget*> additions;
  std::map<ControlId, QWidget*> byId;
  PictureScroller* pictureScroller = nullptr;
  ZoomBar* zoomBar = nullptr;
  QCheckBox* overlaySwitch = nullptr;
};

// Sets the dialog's font, caption and fixed size and creates its controls. Push
// buttons report their id to `onCommand`.
BuiltDialog BuildDialog(QDialog& dialog, const DialogTemplate& layout,
                        const std::function<void(ControlId)>& onCommand);

// The id stored on `widget` or its nearest ancestor that has one, up to `dialog`.
ControlId ControlIdOf(const QWidget* widget, const QWidget* dialog);

}  // namespace tessivar::platform::qt
