/*
 * Turns a dialog template into child widgets of a QDialog and records them for the caller.
 * BuildDialog sets the font first, because its metrics give the base units that convert every
 * later place to pixels. Each control then passes through MakeControl, which picks a maker by
 * kind, and ApplyCommonStyle, which adds id, focus and state and, for most kinds, the place.
 * Makers share the BuiltDialog and leave in it the widgets that the caller needs by role. The
 * dialog owns the widgets through Qt's parent links, so the recorded pointers do not outlive it.
 */
#include "platform/qt/control_factory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "interface_text/shown_text.h"
#include "platform/qt/artwork.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/swatch.h"
#include "platform/qt/zoom_bar.h"

namespace tessivar::platform::qt {
namespace {

QWidget* MakeButton(QDialog& dialog, const ControlTemplate& control,
                    const std::function<void(ControlId)>& onCommand) {
  auto* button = new QPushButton(interface_text::ShownFromGbk(control.text), &dialog);
  // Enter presses the focused button, or the default one when no button has the focus.
  button->setAutoDefault(true);
  button->setDefault(HasStyle(control.style, ControlStyle::kDefaultButton));
  const ControlId id = control.id;
  // The lambda copies the id and the callback, so it depends on neither the template nor the
  // caller's function object. With the dialog as context, the connection ends when the dialog is
  // destroyed.
  QObject::connect(button, &QPushButton::clicked, &dialog, [onCommand, id] { onCommand(id); });
  return button;
}

QWidget* MakeEdit(QDialog& dialog, const ControlTemplate& control) {
  if (HasStyle(control.style, ControlStyle::kMultiLine)) {
    auto* text = new QPlainTextEdit(interface_text::ShownFromGbk(control.text), &dialog);
    // Tab moves on to the next control, as in a single-line field.
    text->setTabChangesFocus(true);
    text->setReadOnly(HasStyle(control.style, ControlStyle::kReadOnly));
    return text;
  }
  auto* edit = new QLineEdit(interface_text::ShownFromGbk(control.text), &dialog);
  edit->setReadOnly(HasStyle(control.style, ControlStyle::kReadOnly));
  // An editable field is framed whatever the template says; only a read-only one without kBorder
  // goes bare.
  edit->setFrame(HasStyle(control.style, ControlStyle::kBorder) ||
                 !HasStyle(control.style, ControlStyle::kReadOnly));
  if (HasStyle(control.style, ControlStyle::kCentred)) edit->setAlignment(Qt::AlignCenter);
  return edit;
}

QWidget* MakeLabel(QDialog& dialog, const ControlTemplate& control) {
  auto* label = new QLabel(interface_text::ShownFromGbk(control.text), &dialog);
  label->setWordWrap(HasStyle(control.style, ControlStyle::kMultiLine));
  // QLabel centres its text vertically by default, so AlignTop is needed to start it at the top of
  // its box.
  label->setAlignment(HasStyle(control.style, ControlStyle::kCentred)
                          ? Qt::AlignHCenter | Qt::AlignTop
                          : Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* MakeUpDown(QDialog& dialog, const ControlTemplate& control) {
  auto* upDown = new QSpinBox(&dialog);
  // A spin box has no caption to show, so the template text serves as its name for assistive
  // tools.
  upDown->setAccessibleName(interface_text::ShownFromGbk(control.text));
  return upDown;
}

QWidget* MakePicture(QDialog& dialog, const ControlTemplate& control, BuiltDialog& built) {
  // A static picture takes the size of what it shows; the template size is ignored.
  auto* label = new QLabel(&dialog);
  const QPixmap pixmap = ResourcePixmap(control.resource);
  label->setPixmap(pixmap);
  label->setGeometry(QRect(DialogRectToPixels(control.place, built.base).topLeft(),
                           pixmap.isNull() ? QSize() : pixmap.size()));
  return label;
}

// Two rectangles of the template are in play: `room` is where the scroller sits in the dialog,
// `place` gives only the starting size of the picture inside it. The inner area is returned rather
// than the scroller, so id, focus policy and the disabled or hidden state land on the area.
QWidget* MakePictureArea(QDialog& dialog, const ControlTemplate& control, BuiltDialog& built) {
  auto* scroller = new PictureScroller(&dialog);
  built.pictureRoom = DialogRectToPixels(control.room, built.base);
  scroller->setGeometry(built.pictureRoom);
  PictureArea* area = scroller->Area();
  area->resize(DialogRectToPixels(control.place, built.base).size());
  built.pictureScroller = scroller;
  return area;
}

QWidget* MakeZoomBar(QDialog& dialog, const ControlTemplate& control, BuiltDialog& built) {
  auto* bar = new ZoomBar(interface_text::ShownFromGbk(control.text), &dialog);
  built.zoomBar = bar;
  return bar;
}

QWidget* MakeOverlaySwitch(QDialog& dialog, const ControlTemplate& control, BuiltDialog& built) {
  auto* box = new QCheckBox(interface_text::ShownFromGbk(control.text), &dialog);
  // Set before the caller can connect to the box, so the initial state sets off no handler.
  box->setChecked(true);
  built.overlaySwitch = box;
  return box;
}

QWidget* MakeControl(QDialog& dialog, const ControlTemplate& control, BuiltDialog& built,
                     const std::function<void(ControlId)>& onCommand) {
  switch (control.kind) {
    case ControlKind::kPushButton:
      return MakeButton(dialog, control, onCommand);
    case ControlKind::kEdit:
      return MakeEdit(dialog, control);
    case ControlKind::kUpDown:
      return MakeUpDown(dialog, control);
    case ControlKind::kLabel:
      return MakeLabel(dialog, control);
    case ControlKind::kSwatch:
      return new Swatch(&dialog);
    case ControlKind::kPictureArea:
      return MakePictureArea(dialog, control, built);
    case ControlKind::kBitmap:
    case ControlKind::kIcon:
      return MakePicture(dialog, control, built);
    case ControlKind::kZoomBar:
      return MakeZoomBar(dialog, control, built);
    case ControlKind::kOverlaySwitch:
      return MakeOverlaySwitch(dialog, control, built);
  }
  // Reached only by a kind outside the cases above. A bare widget keeps the result non-null and
  // the lists in step with the template.
  return new QWidget(&dialog);
}

// StrongFocus takes the focus by Tab and by click. Other kinds without a tab stop take it by
// neither.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
  if (HasStyle(control.style, ControlStyle::kTabStop)) return Qt::StrongFocus;
  // An edit without a tab stop still takes the focus when clicked.
  if (control.kind == ControlKind::kEdit) return Qt::ClickFocus;
  return Qt::NoFocus;
}

void ApplyCommonStyle(QWidget* widget, const ControlTemplate& control, BuiltDialog& built) {
  widget->setProperty(kControlIdProperty, control.id);
  if (HasStyle(control.style, ControlStyle::kFollowsBottom)) {
    built.bottomFollowers.emplace_back(widget, DialogRectToPixels(control.place, built.base));
  }
  // These three kinds got their geometry in their makers; setting it here would stretch a static
  // picture to the template size or move the area inside its scroller.
  if (control.kind != ControlKind::kPictureArea && control.kind != ControlKind::kBitmap &&
      control.kind != ControlKind::kIcon) {
    widget->setGeometry(DialogRectToPixels(control.place, built.base));
  }
  widget->setFocusPolicy(FocusPolicyOf(control));
  if (HasStyle(control.style, ControlStyle::kDisabled)) widget->setEnabled(false);
  // An explicit hide lasts when the dialog is shown, which would otherwise show this child with
  // the rest.
  if (HasStyle(control.style, ControlStyle::kHidden)) widget->hide();
}

}  // namespace

BuiltDialog BuildDialog(QDialog& dialog, const DialogTemplate& layout,
                        const std::function<void(ControlId)>& onCommand) {
  BuiltDialog built;
  const QFont font = DialogFontOf(layout.font);
  dialog.setFont(font);
  built.base = BaseUnitsOf(QFontMetrics(font));
  dialog.setWindowTitle(interface_text::ShownFromGbk(layout.caption));
  // With base units of 7 by 16 pixels, a template of 200 by 100 units becomes 200 * 7 / 4 = 350 by
  // 100 * 16 / 8 = 200 pixels.
  built.size =
      QSize(DialogXToPixels(layout.width, built.base), DialogYToPixels(layout.height, built.base));
  dialog.setFixedSize(built.size);
  for (const ControlTemplate& control : layout.controls) {
    QWidget* widget = MakeControl(dialog, control, built, onCommand);
    ApplyCommonStyle(widget, control, built);
    built.controls.push_back(widget);
    // Controls and additions share this map, so with a repeated id the last one built is the one
    // found. Controls without an id are reachable only through the lists.
    if (control.id != kNoControlId) built.byId[control.id] = widget;
  }
  for (const ControlTemplate& control : layout.additions) {
    QWidget* widget = MakeControl(dialog, control, built, onCommand);
    ApplyCommonStyle(widget, control, built);
    built.additions.push_back(widget);
    if (control.id != kNoControlId) built.byId[control.id] = widget;
  }
  // Template order is the tab order, the additions after the rest.
  std::vector<QWidget*> order = built.controls;
  order.insert(order.end(), built.additions.begin(), built.additions.end());
  // Links neighbours pairwise: A, B, C gives A to B, then B to C. Starting at 1 leaves an empty or
  // single-entry list alone.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The pointer's shape is the window's business alone: no control brings its own.
  for (QWidget* child : dialog.findChildren<QWidget*>()) child->unsetCursor();
  return built;
}

// Climbs from the widget towards the dialog, so a part inside a compound control, such as the line
// edit of a spin box, yields the id of the whole. ApplyCommonStyle stores the property even for
// kNoControlId, so the climb ends at the first built control. The dialog itself is not asked, and
// a null widget gives kNoControlId.
ControlId ControlIdOf(const QWidget* widget, const QWidget* dialog) {
  for (; widget != nullptr && widget != dialog; widget = widget->parentWidget()) {
    const QVariant id = widget->property(kControlIdProperty);
    if (id.isValid()) return id.toInt();
  }
  return kNoControlId;
}

}  // namespace tessivar::platform::qt
